#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/UiScript.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UiDriver.h"
#include "testkit/EngineFixture.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"

using vantrel_app::UiScript;

namespace {

TEST(UiScriptParse, AnUnknownActionNamesItsLine) {
    std::string error;
    auto s = UiScript::Parse("# login\n\nwait 2\nclik Foo/Bar\n", error);
    EXPECT_FALSE(s.has_value());
    EXPECT_EQ(error, "ui script line 4: unknown action: clik Foo/Bar");
}

class UiScriptRun : public testkit::EngineFixture {};

TEST_F(UiScriptRun, AMissingPathStopsTheScriptWithItsLine) {
    std::string error;
    auto s = UiScript::Parse("wait 2\nclick Nowhere/Button\nquit\n", error);
    ASSERT_TRUE(s.has_value()) << error;
    int frames = 0;
    while (s->Step()) {
        Step();
        ASSERT_LT(++frames, 10);
    }
    EXPECT_TRUE(s->Failed());
    EXPECT_NE(s->Error().find("ui script line 2: "), std::string::npos) << s->Error();
    EXPECT_NE(s->Error().find("click Nowhere/Button"), std::string::npos) << s->Error();
}

TEST_F(UiScriptRun, AGoodScriptEndsAtQuitWithoutError) {
    std::string error;
    auto s = UiScript::Parse("wait 3\nwait-state GS_Continue 2\nquit\n", error);
    ASSERT_TRUE(s.has_value());
    int frames = 0;
    while (s->Step()) ++frames;
    // wait-state of a state never entered times out: the script fails on line 2.
    EXPECT_TRUE(s->Failed());
    EXPECT_NE(s->Error().find("ui script line 2: timed out"), std::string::npos);
    auto ok = UiScript::Parse("wait 3\nquit\nclick never/reached\n", error);
    while (ok->Step()) {}
    EXPECT_TRUE(ok->Finished());
    EXPECT_FALSE(ok->Failed());
}

class UiScriptLog : public testkit::GameUiFixture {};

TEST_F(UiScriptLog, ActionsAndShownTextsAreLoggedWithPasswordsAsStars) {
    WriteResource("Guis/Form.prefab", R"(<Object name="Form" layer="5">
  <Object name="Title" position="0,100,0"><Component type="Label" text="Sign in" width="200" height="30"/></Object>
  <Object name="Pass">
    <Component type="Sprite" spriteName="input" width="320" height="44"/>
    <Component type="BoxCollider"/>
    <Component type="InputField" inputType="Password"/>
    <Object name="Label"><Component type="Label" text="" width="300" height="40"/></Object>
  </Object>
</Object>)");
    auto form = engine::Resources::Load<engine::PrefabAsset>("Guis/Form");
    ASSERT_TRUE(form && form->root);
    engine::Instantiate(form->root.get(), UiCamera(), false);
    testkit::LogCapture log;
    std::string error;
    const std::string F = "Form(Clone)";
    auto s = UiScript::Parse("type " + F + "/Pass hunter2\nshow " + F + "\nshow Nowhere\n", error);
    ASSERT_TRUE(s.has_value()) << error;
    for (int frames = 0; s->Step(); ++frames) ASSERT_LT(frames, 10);
    EXPECT_TRUE(log.Contains("[player] type ******* into " + F + "/Pass")) << s->Error();
    EXPECT_TRUE(log.Contains("[screen] " + F + "/Title: label \"Sign in\""));
    EXPECT_TRUE(log.Contains("[screen] " + F + "/Pass: input \"*******\""));
    EXPECT_NE(s->Error().find("ui script line 3: no object at Nowhere"), std::string::npos) << s->Error();
    // A typing that fails names its line without the password either.
    auto bad = UiScript::Parse("type " + F + "/Pass hunter2\n", error);
    ASSERT_TRUE(bad.has_value());
    engine::ui::UiDriver::Find(F + "/Pass")->SetActive(false);  // a hidden input cannot be typed into
    bad->Step();
    EXPECT_NE(bad->Error().find("ui script line 1: "), std::string::npos) << bad->Error();
    EXPECT_EQ(bad->Error().find("hunter2"), std::string::npos) << bad->Error();
    EXPECT_FALSE(log.Contains("hunter2"));
}

// A script's drags and taps go in as the mouse of a desktop player, frame by frame.
TEST_F(UiScriptLog, DragsAndTapsAreThePlayersOwnInput) {
    WriteResource("Guis/Pad.prefab", R"(<Object name="Pad" layer="5" position="-400,-200,0">
  <Component type="Sprite" spriteName="pad" width="200" height="200"/>
  <Component type="BoxCollider"/>
</Object>)");
    auto pad = engine::Resources::Load<engine::PrefabAsset>("Guis/Pad");
    ASSERT_TRUE(pad && pad->root);
    engine::GameObject* go = engine::Instantiate(pad->root.get(), UiCamera(), false);
    auto* events = engine::ui::EventListener::Get(go);
    std::vector<std::string> seen;
    engine::Vector2 dragged;
    events->onPress.Add([&](engine::GameObject*, bool down) { seen.push_back(down ? "down" : "up"); });
    events->onDrag.Add([&](engine::GameObject*, engine::Vector2 d) {
        if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
        dragged += d;
    });
    events->onClick.Add([&](engine::GameObject*) { seen.push_back("click"); });
    // A scene object the battle camera shows, to tap by its name.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject* crate = engine::GameObject::Create("crate");
    crate->transform()->setPosition({0, 0, 10});
    crate->AddComponent<engine::SphereCollider>();
    testkit::LogCapture log;
    std::string error;
    auto s = UiScript::Parse("drag Pad(Clone) 30,-40 4\ntap 240,160\ntap crate\n", error);
    ASSERT_TRUE(s.has_value()) << error;
    int frames = 0;
    for (; s->Step(); ++frames) {
        ASSERT_LT(frames, 20);
        Step();
    }
    ASSERT_FALSE(s->Failed()) << s->Error();
    Step();
    EXPECT_EQ(frames, 10) << "down, four moves, up; down and up twice";
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "up", "down", "up", "click"}));
    EXPECT_EQ(dragged, engine::Vector2(30, -40));
    EXPECT_TRUE(log.Contains("[player] drag Pad(Clone) by 30,-40"));
    EXPECT_TRUE(log.Contains("[player] tap crate"));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(640, 360, 0)) << "the crate at the screen centre";

    // Failing drags and taps name their line.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {{"drag Nowhere 0,10\n", "ui script line 1: no object at 'Nowhere': drag Nowhere 0,10"},
                 {"wait 1\ndrag Pad(Clone) up\n", "ui script line 2: drag needs a start and an offset dx,dy"},
                 {"drag 10,10 5,5 0\n", "ui script line 1: drag needs a positive number of frames"},
                 {"tap ghost\n", "ui script line 1: no object ghost in the scene: tap ghost"},
                 {"tap\n", "ui script line 1: tap needs a screen point x,y or an object"}};
    for (const Case& c : cases) {
        auto bad = UiScript::Parse(c.script, error);
        ASSERT_TRUE(bad.has_value()) << c.script;
        for (int i = 0; bad->Step() && i < 5; ++i) Step();
        EXPECT_NE(bad->Error().find(c.error), std::string::npos) << bad->Error();
    }
    crate->transform()->setPosition({0, 0, -10});
    auto behind = UiScript::Parse("tap crate\n", error);
    behind->Step();
    EXPECT_NE(behind->Error().find("crate is off screen"), std::string::npos) << behind->Error();
}

TEST(ClientOptions, LoginServerIsValidated) {
    struct Case {
        const char* value;
        bool ok;
    } cases[] = {{"127.0.0.1:4000", true}, {"localhost:1", true}, {"127.0.0.1", false},
                 {":4000", false},         {"host:0", false},     {"host:70000", false}};
    for (const Case& c : cases) {
        std::string error;
        auto o = vantrel_app::ParseOptions({"--login-server", c.value}, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.value << " " << error;
    }
    std::string error;
    auto o = vantrel_app::ParseOptions({"--login-server", "127.0.0.1:4100", "--ui-script", "-"}, error);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(*o->loginHost, "127.0.0.1");
    EXPECT_EQ(o->loginPort, 4100);
    EXPECT_EQ(*o->uiScript, "-");
}

}  // namespace

/*
 * Checks the script player that works the client's UI, from its parser to the input it produces,
 * and the reading of the client's command line. Faults in a script's text come back from
 * UiScript::Parse as an empty optional and an error naming the line; faults that depend on the
 * scene show only while the script runs, through Failed() and Error(). A running test moves the
 * script with its own Step() and, where input must reach objects, follows it with the fixture's
 * Step() for an engine frame. Where a loop has a frame ceiling, a stuck script fails the test
 * instead of hanging it.
 */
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

// Every fault a script can hold in its text is found when it is read, before any frame runs.
TEST(UiScriptParse, FaultsOfTheTextAreFoundWhenTheScriptIsRead) {
    // The second member is a fragment to be found in the message, not the whole of it, so a row
    // fixes only the part that matters: the reason alone for "wait ten", the reason with the
    // echoed line for "click A/bar red".
    const struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"wait-state GS_Lobbby 2000", "unknown game state 'GS_Lobbby' (the states: GS_Login, GS_User, GS_Lobby, GS_Room, "
                                      "GS_Hero, GS_Loading, GS_Play, GS_Over): wait-state GS_Lobbby 2000"},
        {"wait-state GS_Continue", "unknown game state 'GS_Continue'"},
        {"wait-shown A/B soon", "the frame limit must be a positive number, not 'soon'"},
        {"wait-hidden A/B 0", "the frame limit must be a positive number, not '0'"},
        {"wait-shown", "wait-shown takes a path and a frame limit"},
        {"wait ten", "wait needs a whole number of frames, not 'ten'"},
        {"wait -1", "wait needs a whole number of frames, not '-1'"},
        {"click A/bar red", "click takes a path: click A/bar red"},
        {"click \"A/bar red", "a quote is not closed"},
        {"toggle", "toggle takes a path"},
        {"tap", "tap takes a screen point x,y or an object"},
        {"drag Pad(Clone) up", "drag needs an offset dx,dy, not 'up'"},
        {"drag 10,10 5,5 0", "drag needs a positive number of frames, not '0'"},
        {"quit now", "quit takes no arguments"},
        {"show A B", "show takes at most a path"},
        {"expect-text \"A/B\" \"x\" y", "text after the closing quote"},
        // A faulty typing is shown without its text, which may be a password.
        {"type \"A/Pass\" \"hunter2", "a quote is not closed: type A/Pass ..."},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = UiScript::Parse(std::string("wait 1\n") + c.line + "\n", error);
        EXPECT_FALSE(s.has_value()) << c.line;
        // With position 0, rfind can match only at the very start, so the message must begin with
        // the prefix; find would accept it further in.
        EXPECT_EQ(error.rfind("ui script line 2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " gave: " << error;
        EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
    }
    std::string error;
    // The allowed counterparts of the faults above: an empty text in quotes, a blank inside a
    // quoted path, and unquoted text after type with blanks within and behind it.
    EXPECT_TRUE(UiScript::Parse("wait-state GS_Over 5\nexpect-text \"A/bar red\" \"\"\ntype A/B  two words \nquit\n", error))
        << error;
}

// Runs scripts on the bare engine, with no game state entered and no layout instantiated.
class UiScriptRun : public testkit::EngineFixture {};

TEST_F(UiScriptRun, AMissingPathStopsTheScriptWithItsLine) {
    std::string error;
    // Parsing succeeds although no such object exists, because the object is looked up only when
    // its action runs. The fault therefore belongs to Failed() and Error(), not to the parse
    // error.
    auto s = UiScript::Parse("wait 2\nclick Nowhere/Button\nquit\n", error);
    ASSERT_TRUE(s.has_value()) << error;
    int frames = 0;
    // The two calls differ: s->Step() moves the script and returns false once it has ended, while
    // the bare Step() is the fixture's and runs the engine. A wait of two frames and a failing
    // click stay well below 10 rounds.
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
    // No engine frame runs in the loop below, yet the wait still times out after 2: the limit
    // counts steps of the script itself.
    auto s = UiScript::Parse("wait 3\nwait-state GS_Over 2\nquit\n", error);
    ASSERT_TRUE(s.has_value());
    int frames = 0;
    while (s->Step()) ++frames;
    // wait-state of a state never entered times out: the script fails on line 2, naming what
    // it waited for and what there was instead.
    EXPECT_TRUE(s->Failed());
    EXPECT_NE(s->Error().find("ui script line 2: timed out after 2 frames waiting for GS_Over; no state is entered yet"),
              std::string::npos)
        << s->Error();
    // The click behind quit would fail if it ran, so ending without an error proves that quit
    // stops the script there.
    auto ok = UiScript::Parse("wait 3\nquit\nclick never/reached\n", error);
    while (ok->Step()) {}
    EXPECT_TRUE(ok->Finished());
    EXPECT_FALSE(ok->Failed());
}

// Adds what the scripts below act on: layouts written by the test with WriteResource and placed
// under UiCamera().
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
    // The copy is named "Form(Clone)", which is why the script's paths begin with that and not
    // with the prefab's own name.
    engine::Instantiate(form->root.get(), UiCamera(), false);
    testkit::LogCapture log;
    std::string error;
    const std::string F = "Form(Clone)";
    auto s = UiScript::Parse("type " + F + "/Pass hunter2\nshow " + F + "\nshow Nowhere\n", error);
    ASSERT_TRUE(s.has_value()) << error;
    for (int frames = 0; s->Step(); ++frames) ASSERT_LT(frames, 10);
    // One star for each character: the seven of "hunter2" give seven stars, here and in the shown
    // input below.
    EXPECT_TRUE(log.Contains("[player] type ******* into " + F + "/Pass")) << s->Error();
    EXPECT_TRUE(log.Contains("[screen] " + F + "/Title: label \"Sign in\""));
    EXPECT_TRUE(log.Contains("[screen] " + F + "/Pass: input \"*******\""));
    EXPECT_NE(s->Error().find("ui script line 3: no object at Nowhere"), std::string::npos) << s->Error();
    // A typing that fails names its line without the password either.
    auto bad = UiScript::Parse("type " + F + "/Pass hunter2\n", error);
    ASSERT_TRUE(bad.has_value());
    engine::ui::UiDriver::Find(F + "/Pass")->SetActive(false);  // a hidden input cannot be typed into
    // One step is enough, since typing is the script's first action and fails as soon as it is
    // tried.
    bad->Step();
    EXPECT_NE(bad->Error().find("ui script line 1: "), std::string::npos) << bad->Error();
    EXPECT_EQ(bad->Error().find("hunter2"), std::string::npos) << bad->Error();
    // Asked last, so that it covers the log of both scripts, the failed typing included.
    EXPECT_FALSE(log.Contains("hunter2"));
}

// A wait names what it waited for and what it found instead; a path with a name that no
// layout holds fails at once; a name with a blank is written in quotes.
TEST_F(UiScriptLog, WaitsSayWhatTheyFoundAndAPathNoLayoutHoldsFailsAtOnce) {
    WriteResource("Guis/Hud.prefab", R"(<Object name="Hud" layer="5">
  <Object name="bar red"><Component type="Label" text="600/600" width="200" height="30"/></Object>
  <Object name="Panel" active="0">
    <Object name="Row1"><Component type="Label" text="first" width="100" height="30"/></Object>
  </Object>
</Object>)");
    auto hud = engine::Resources::Load<engine::PrefabAsset>("Guis/Hud");
    ASSERT_TRUE(hud && hud->root);
    engine::Instantiate(hud->root.get(), UiCamera(), false);
    const struct Case {
        const char* script;
        int frames;         // the script ends within this many frames
        const char* error;  // empty: it ends well
    } cases[] = {
        {"wait-shown \"Hud(Clone)/bar red\" 5\nexpect-text \"Hud(Clone)/bar red\" 600/600\n", 4, ""},
        {"wait-shown Hud(Clone)/Panel/Row1 3\n", 6,
         "ui script line 1: timed out after 3 frames waiting for 'Hud(Clone)/Panel/Row1' to be shown; it is hidden: "
         "'VantrelUI/Camera/Hud(Clone)/Panel' is inactive: wait-shown Hud(Clone)/Panel/Row1 3"},
        // Rows the game numbers pass the check; this one never comes.
        {"wait-shown Hud(Clone)/Panel/Row7 3\n", 6,
         "waiting for 'Hud(Clone)/Panel/Row7' to be shown; no such object: 'Hud(Clone)/Panel' has no child 'Row7'"},
        {"wait-hidden \"Hud(Clone)/bar red\" 2\n", 6,
         "timed out after 2 frames waiting for 'Hud(Clone)/bar red' to be hidden; it is shown"},
        {"wait-shown Hud(Clone)/Panle/Row1 3000\n", 1, "no such object: no layout file holds an object named 'Panle'"},
        {"wait-hidden \"Hudd(Clone)/bar red\" 3000\n", 1, "no such object: no layout file holds an object named 'Hudd(Clone)'"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = UiScript::Parse(c.script, error);
        ASSERT_TRUE(script.has_value()) << error;
        int frames = 0;
        for (; script->Step(); ++frames) {
            // Bounds the steps that leave the script unfinished. The misspelt paths have a limit
            // of 3000 frames but are allowed 1 here, so they pass only if the script gives up at
            // once and does not wait the limit out.
            ASSERT_LT(frames, c.frames) << c.script;
            Step();
        }
        if (*c.error) {
            EXPECT_NE(script->Error().find(c.error), std::string::npos) << script->Error();
        } else {
            EXPECT_FALSE(script->Failed()) << script->Error();
        }
    }
}

// A script's drags and taps go in as the mouse of a desktop player, frame by frame.
TEST_F(UiScriptLog, DragsAndTapsAreThePlayersOwnInput) {
    // The pad's centre lies 400 left of and 200 below the screen centre at 640,360, which is the
    // point 240,160 that the script taps.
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
        // Drag events in a row are recorded once, so the expected list does not depend on how many
        // arrive; their offsets are summed and compared with the whole 30,-40.
        if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
        dragged += d;
    });
    events->onClick.Add([&](engine::GameObject*) { seen.push_back("click"); });
    // A scene object the battle camera shows, to tap by its name.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject* crate = engine::GameObject::Create("crate");
    // Straight ahead of the camera, which stands at the origin looking along +z, so a tap on it
    // must land on the screen centre.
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
    // One frame after the script has ended, so that input still pending from its last step would
    // reach the listeners before the checks.
    Step();
    EXPECT_EQ(frames, 10) << "down, four moves, up; down and up twice";
    // The first three entries are the drag, which must not count as a click; the last three are
    // the tap on the pad. The tap on the crate adds nothing, as it lands away from the pad.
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
                 {"tap ghost\n", "ui script line 1: no object ghost in the scene: tap ghost"}};
    // Both scripts parse, for the text is well formed and only the scene lacks the objects. The
    // drag also shows that its number of frames may be left out.
    for (const Case& c : cases) {
        auto bad = UiScript::Parse(c.script, error);
        ASSERT_TRUE(bad.has_value()) << c.script;
        for (int i = 0; bad->Step() && i < 5; ++i) Step();
        EXPECT_NE(bad->Error().find(c.error), std::string::npos) << bad->Error();
    }
    // Now behind the camera: the object is still found by name but has no point on the screen, so
    // the error must differ from the one for a missing object.
    crate->transform()->setPosition({0, 0, -10});
    auto behind = UiScript::Parse("tap crate\n", error);
    behind->Step();
    EXPECT_NE(behind->Error().find("crate is off screen"), std::string::npos) << behind->Error();
}

TEST(ClientOptions, LoginServerIsValidated) {
    // A value needs a host, a colon and a port from 1 to 65535: port 1 passes, while 0 and 70000
    // fall just outside and well outside the range.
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
    // The value is split at the colon into a host and a numeric port, and a lone "-" must be taken
    // as the script's value, not as another option.
    auto o = vantrel_app::ParseOptions({"--login-server", "127.0.0.1:4100", "--ui-script", "-"}, error);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(*o->loginHost, "127.0.0.1");
    EXPECT_EQ(o->loginPort, 4100);
    EXPECT_EQ(*o->uiScript, "-");
}

}  // namespace

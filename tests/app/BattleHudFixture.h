#pragma once
// The client booted as the executable boots it, on a stepped clock, in a battle against the
// scripted game server's battle script on 127.0.0.1: what the player sees of the battle HUD
// is read back from the widgets, and the player's taps go through the UI driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/UiScript.h"
#include "battle/BattleingData.h"
#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "hud/HudReport.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/LoginCtrl.h"
#include "testkit/BattleClientFixture.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

namespace hudtest {

using engine::ui::UiDriver;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::PlayerManager;
using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;

class BattleHudFixture : public testkit::BattleClientFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BattleClientFixture::SetUp());
        // What the HUD reports, as the executable prints it (the boot has set its printer).
        Vantrel::Hud::onShown = [this](std::string_view what, std::string_view value) {
            reports.push_back(std::string(what) + ": " + std::string(value));
        };
    }
    void TearDown() override {
        Vantrel::Hud::onShown = nullptr;
        BattleClientFixture::TearDown();
    }

    // Sends a notice from the gate and waits until `arrived` holds.
    void Notice(const std::string& action, const std::function<bool()>& arrived) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
        ASSERT_TRUE(WaitFor(arrived)) << action;
    }
    // Taps a widget and waits for the request it makes to reach the server.
    void TapAndExpect(const std::string& path, const std::string& request) {
        const int before = server->LogCount(request);
        auto r = UiDriver::Click(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        ASSERT_TRUE(WaitFor([&] { return server->LogCount(request) > before; })) << request;
    }
    // Two taps in one frame, then two over two frames (wherever the first has left the
    // screen): the request goes out once, and nothing follows it.
    void DoubleTapAndExpect(const std::string& path, const std::string& request) {
        const int before = server->LogCount(request);
        auto r = UiDriver::Click(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        (void)UiDriver::Click(path);
        Frame();
        (void)UiDriver::Click(path);
        ASSERT_TRUE(WaitFor([&] { return server->LogCount(request) > before; })) << request;
        const int pings = server->LogCount("GCToSS.AskPingSS");
        Ctrl().EmsgToss_AskPing();
        ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.AskPingSS") > pings; }));
        EXPECT_EQ(server->LogCount(request), before + 1) << request;
    }
    // The player's finger on a unit's model, through the platform's input as a script taps.
    void TapUnit(std::uint64_t id) {
        auto unit = Entity(id);
        ASSERT_TRUE(unit && unit->realObject) << "no model of " << id;
        std::string error;
        auto script = vantrel_app::UiScript::Parse("tap " + UiDriver::PathOf(unit->realObject.get()) + "\n", error);
        ASSERT_TRUE(script.has_value()) << error;
        for (int frames = 0; !script->Finished(); ++frames) {
            ASSERT_LT(frames, 100) << "the tap does not end";
            ASSERT_NO_FATAL_FAILURE(Frame(0.02));
            script->Step();
        }
        ASSERT_FALSE(script->Failed()) << script->Error();
        ASSERT_NO_FATAL_FAILURE(Frame(0.02));  // the lift is taken by the next frame
    }
    // The last request line of that kind the server received ("GCToSS.UseSkill {skillid: 1}").
    std::string LastRequest(const std::string& request) const {
        std::string last;
        for (const std::string& line : server->LogLines())
            if (line.find(" recv ") != std::string::npos && line.find(request) != std::string::npos) last = line;
        const auto at = last.find(request);
        return at == std::string::npos ? std::string() : last.substr(at);
    }
    bool Reported(const std::string& line) const {
        for (const std::string& r : reports)
            if (r == line) return true;
        return false;
    }

    static bool Shown(const std::string& path) { return UiDriver::IsShown(path); }
    static std::string Text(const std::string& path) { return UiDriver::TextOf(path).value_or("<none>"); }
    static engine::ui::Sprite* SpriteAt(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        return go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
    }
    static std::string SpriteName(const std::string& path) {
        engine::ui::Sprite* s = SpriteAt(path);
        return s ? s->spriteName() : "<none>";
    }
    static float Fill(const std::string& path) {
        engine::ui::Sprite* s = SpriteAt(path);
        return s ? s->fillAmount() : -1;
    }

    // From the login to the battle's first objects, with the HUD up.
    void PlayToBattle() {
        ASSERT_NO_FATAL_FAILURE(BattleClientFixture::PlayToBattle());
        ASSERT_TRUE(WaitFor([] { return Entity(kLocalHero) && Entity(kLocalHero)->HpMax == 600 && Entity(kLocalHero)->MpMax == 300; }));
        ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    }

    std::vector<std::string> reports;
};

// Paths of the HUD's windows.
inline const std::string kMain = "UIMainWindow(Clone)/";
inline const std::string kAvatar = "UIMainWindow(Clone)/UI_AvatarInfos/Adjust/Avatar/";
inline const std::string kRecord = "UIMainWindow(Clone)/GameRecord/Panel/";
inline const std::string kSkills = "SkillWindow(Clone)/Adjust/";

}  // namespace hudtest

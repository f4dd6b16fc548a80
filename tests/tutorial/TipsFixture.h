#pragma once
// The battle world of the battle tests with the UI root and camera that windows and tip
// layouts load under, the project's own tip tables and layouts copied into the test's
// resource root, and a local hero standing at the origin.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "battle/BattleFixture.h"
#include "core/CTools.h"
#include "core/LoadUiResource.h"
#include "core/VantrelUI.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiDriver.h"
#include "game/GameComponents.h"

namespace tipstest {

using namespace battletest;

class TipsFixture : public BattleFixture {
protected:
    static constexpr std::uint64_t kHeroGuid = 5001;

    void SetUp() override {
        BattleFixture::SetUp();
        Vantrel::RegisterGameComponents();
        engine::Screen::SetResolution(1280, 720);
        engine::GameObject* root = engine::GameObject::Create("VantrelUI");
        root->AddComponent<VantrelUI>();
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->transform()->SetParent(root->transform(), false);
        cam->AddComponent<engine::ui::UICamera>();
        LoadUiResource::LoadResDic.Clear();
        Vantrel::CTools::SetUtcClock([this] { return wall_; });
    }
    void TearDown() override {
        Vantrel::CTools::SetUtcClock({});
        LoadUiResource::LoadResDic.Clear();
        BattleFixture::TearDown();
    }

    // The project's file at `relative` under resources/, copied into the test's root.
    void CopyProjectResource(const std::string& relative) {
        const char* src = std::getenv("VANTREL_SOURCE_DIR");
        std::ifstream in(std::string(src ? src : ".") + "/resources/" + relative);
        ASSERT_TRUE(in) << "no project resource " << relative;
        std::stringstream text;
        text << in.rdbuf();
        WriteResource(relative, text.str());
    }

    std::shared_ptr<Iplayer> SpawnLocalHero(engine::Vector3 at = {}) {
        return SpawnHero(kHeroGuid, kLocalAccount, kHeroA, EntityCampType::CampTypeA, at);
    }

    // Moves the wall clock and the engine clock together, one frame.
    void Pass(double seconds) {
        wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
        Step(seconds);
    }

    static bool Shown(const std::string& path) { return engine::ui::UiDriver::IsShown(path); }

    // The wall clock goes on from test to test, as it does for state kept by singletons.
    static inline Vantrel::CTools::TimePoint wall_ = Vantrel::CTools::TimePoint{} + std::chrono::hours(24 * 365 * 50);
};

}  // namespace tipstest

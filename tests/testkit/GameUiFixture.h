#pragma once
// A stepped engine with the game's components registered, a 1280 x 720 screen and the
// persistent UI root "VantrelUI" whose child "Camera" carries the UI camera, as the login
// scene has it. UseProjectResources() points the resource root at the project's own
// content (layouts and tables) instead of the test's temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/ConfigReader.h"
#include "core/PressGuard.h"
#include "game/GameComponents.h"
#include "game/QelVantrel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UICamera.h"
#include "testkit/EngineFixture.h"

namespace testkit {

class GameUiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
        ConfigReader::ClearAllTablesForTesting();
        // No press of an earlier test waits for an answer on this test's clock.
        Vantrel::PressGuard::Reset();
        engine::Screen::SetResolution(1280, 720);
        uiRoot_ = engine::GameObject::Create("VantrelUI");
        uiRoot_->AddComponent<VantrelUI>();
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->transform()->SetParent(uiRoot_->transform(), false);
        cam->AddComponent<engine::ui::UICamera>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ConfigReader::ClearAllTablesForTesting();
    }

    static std::string ProjectResources() {
        const char* src = std::getenv("VANTREL_SOURCE_DIR");
        return src ? std::string(src) + "/resources" : std::string("resources");
    }
    void UseProjectResources() {
        engine::Resources::SetRoot(ProjectResources());
        engine::Resources::ClearCache();
        ConfigReader::ClearAllTablesForTesting();
    }

    engine::Transform* UiCamera() const { return uiRoot_->transform()->Find("Camera"); }

    engine::GameObject* uiRoot_ = nullptr;
};

}  // namespace testkit

#pragma once
// A stepped engine with the UI toolkit registered, a 1280 x 720 screen and a UI root
// (UI camera at the origin: world x, y = screen pixel - screen centre).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Registration.h"
#include "engine/ui/UICamera.h"
#include "testkit/EngineFixture.h"

namespace uitest {

class UiFixture : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ui::RegisterComponents();
        engine::Screen::SetResolution(1280, 720);
        root_ = engine::GameObject::Create("UI Root");
        root_->AddComponent<engine::ui::UICamera>();
    }

    // Writes a layout under Guis/ and instantiates it under the UI root.
    engine::GameObject* Show(std::string_view name, std::string_view xml) {
        WriteResource("Guis/" + std::string(name) + ".prefab", xml);
        auto asset = engine::Resources::Load<engine::PrefabAsset>("Guis/" + std::string(name));
        if (!asset || !asset->root) {
            ADD_FAILURE() << "layout " << name << " did not load";
            return nullptr;
        }
        return engine::Instantiate(asset->root.get(), root_->transform());
    }

    // Screen point of a world point through the UI camera.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = engine::ui::UICamera::mainCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    engine::GameObject* root_ = nullptr;
};

}  // namespace uitest

#pragma once
// The guide on the project's resources, with tables of a test written over them, a local
// hero with a model, and the guide mask layout under the UI camera as the steps' root.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "testkit/GameUiFixture.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/steps/GuideTaskFactory.h"
#include "ui/GameUserModel.h"

namespace guidetest {

using Vantrel::GuideDate::GuideTaskBase;
using Vantrel::GuideDate::GuideTaskType;

class GuideFixture : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        engine::Resources::AddOverlay(resources_.str());
        // The account's level and goods outlive a test in one process: each starts as a new
        // account's.
        Vantrel::Model::GameUserModel::Instance().Clear();
        players_ = std::make_unique<Vantrel::GameEntity::PlayerManager>();
        root_ = LoadUiResource::LoadRes(UiCamera(), "Guide/UIGuideMask");
        root_->SetActive(true);
        EventCenter::AddListener(EGameEvent::eGameEvent_PlayChildTaskFinish, finishCb_);
    }
    void TearDown() override {
        for (auto& s : steps_) s->ClearTask();
        steps_.clear();
        EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayChildTaskFinish, finishCb_);
        players_.reset();
        Vantrel::GameEntity::PlayerManager::Instance = nullptr;
        engine::Resources::ClearOverlays();
        GameUiFixture::TearDown();
    }

    // A table of a test over the project's own: <root>rows</root> at Config/NAME.
    void Table(std::string_view name, std::string_view root, std::string_view rows) {
        WriteResource("Config/" + std::string(name) + ".xml",
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(root) + ">" + std::string(rows) +
                          "</" + std::string(root) + ">\n");
        ConfigReader::ClearAllTablesForTesting();
    }

    // The step of the type, entered under the mask's root, kept until the test ends.
    template <typename T = GuideTaskBase>
    std::shared_ptr<T> Enter(GuideTaskType type, int id) {
        auto step = Vantrel::GuideDate::CreateGuideTask(type, id, root_);
        EXPECT_TRUE(step) << static_cast<int>(type);
        if (!step) return nullptr;
        step->EnterTask();
        steps_.push_back(step);
        return std::dynamic_pointer_cast<T>(step);
    }
    // One frame: the engine's step, then each listed step's tick.
    void Tick(double dt = 1.0 / 30) {
        Step(dt);
        for (auto& s : steps_) s->ExcuseTask();
    }

    // A local hero whose model stands at `at`.
    std::shared_ptr<Vantrel::GameEntity::Iselfplayer> Hero(engine::Vector3 at) {
        auto hero = std::make_shared<Vantrel::GameEntity::Iselfplayer>(1, Vantrel::GameEntity::EntityCampType::CampTypeA);
        engine::GameObject* model = engine::GameObject::Create("HeroModel");
        model->transform()->setPosition(at);
        hero->realObject = model;
        players_->LocalPlayer = hero;
        return hero;
    }

    // Finish reports, as "type:id".
    std::vector<std::string> finished;
    int Finished(GuideTaskType type, int id) const {
        int n = 0;
        for (const auto& f : finished) n += f == std::to_string(static_cast<int>(type)) + ":" + std::to_string(id);
        return n;
    }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<Vantrel::GameEntity::PlayerManager> players_;
    std::vector<std::shared_ptr<GuideTaskBase>> steps_;

private:
    Callback<GuideTaskType, int> finishCb_{this, [this](const GuideTaskType& t, const int& id) {
                                               finished.push_back(std::to_string(static_cast<int>(t)) + ":" +
                                                                  std::to_string(id));
                                           }};
};

}  // namespace guidetest

/*
 * Tells which tutorial the account's map belongs to and prepares its scene task and overlay.
 * InitSenseTaskData creates the task that StartAsignedStep and ReConnectTask later drive; as long
 * as there is none, both skip it. Task and overlay are made only when missing, so the preparation
 * can be repeated.
 */
#include "tutorial/tips/SceneGuideTaskManager.h"

#include "battle/Ientity.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/ui/UICamera.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/tips/UINewsGuide.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GuideDate {

SceneGuideTaskManager& SceneGuideTaskManager::Instance() {
    static SceneGuideTaskManager* instance = new SceneGuideTaskManager();
    return *instance;
}

SceneGuideType SceneGuideTaskManager::IsNewsGuide() const {
    switch (Model::GameUserModel::Instance().GameMapID) {
        case 1000: return SceneGuideType::PrimaryGuide;
        case 1005: return SceneGuideType::MiddleGuide;
        default: return SceneGuideType::NoGuide;
    }
}

bool SceneGuideTaskManager::InitSenseTaskData() {
    if (Model::GameUserModel::Instance().GameMapID == 1000 && !sceneGuideTask)
        sceneGuideTask = std::make_unique<PrimaryGuideTask>();
    if (!UINewsGuide::Instance) {
        // A missing overlay is logged by the loader; the preparation goes on without it.
        if (engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera())
            LoadUiResource::LoadRes(cam->transform(), OverlayPath);
    }
    // The overlay step has already run here, so false does not mean that nothing was prepared: map
    // 1005 without a task still gets its overlay loaded.
    if (!sceneGuideTask) return false;
    sceneGuideTask->InitSceneTaskData();
    return true;
}

void SceneGuideTaskManager::StartAsignedStep(int taskId) {
    // Sent even when no scene task exists, so the lobby step closes in either case.
    IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideNewsGuideEnd);
    if (sceneGuideTask) sceneGuideTask->SetTaskStart(taskId);
}

void SceneGuideTaskManager::ReConnectTask(int) {
    if (sceneGuideTask) sceneGuideTask->FinishReConnect();
}

// The entry does not keep the hero alive, so readers must lock the pointer and check it.
void SceneGuideTaskManager::AddFakeHero(const std::shared_ptr<GameEntity::Ientity>& entity) {
    if (entity) fakeHeroDic.Set(entity->GameObjGUID, entity);
}

}  // namespace Vantrel::GuideDate

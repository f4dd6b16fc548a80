#include "tutorial/tips/SceneGuideTaskManager.h"

#include "ui/GameUserModel.h"

namespace Vantrel::GuideDate {

SceneGuideType SceneGuideTaskManager::IsNewsGuide() const {
    switch (Model::GameUserModel::Instance().GameMapID) {
        case 1000: return SceneGuideType::PrimaryGuide;
        case 1005: return SceneGuideType::MiddleGuide;
        default: return SceneGuideType::NoGuide;
    }
}

void SceneGuideTaskManager::InitSenseTaskData() { senseTaskReady = true; }

void SceneGuideTaskManager::StartAsignedStep(int taskId) { startedStep = taskId; }

void SceneGuideTaskManager::ReConnectTask(int step) { reconnectStep = step; }

}  // namespace Vantrel::GuideDate

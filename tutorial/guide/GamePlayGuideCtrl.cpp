/*
 * Passes guide requests on to the model, the event bus and the network layer. GamePlayGuideModel
 * also calls back into it when a row that ends a module is left, so GuideCSStepComplete can empty
 * that model while its OnChangeToNextTask is still running.
 */
#include "tutorial/guide/GamePlayGuideCtrl.h"

#include <string>

#include "GCToSS.pb.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace Vantrel::Ctrl {

void GamePlayGuideCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_PlayGuideExit); }

void GamePlayGuideCtrl::StartModelTask(int module) { Model::GamePlayGuideModel::Instance().StartModelTask(module); }

void GamePlayGuideCtrl::AskSSGuideStepComp(int dtype, int id) {
    // Checked before the cast, so that only declared edotype values become the enum.
    if (!GCToSS::AskSSGuideStepComp::edotype_IsValid(dtype)) {
        Debugger::LogError("guide step " + std::to_string(id) + ": no report kind " + std::to_string(dtype));
        return;
    }
    CGLCtrl_GameLogic::Instance().AskSSGuideStepComp(static_cast<GCToSS::AskSSGuideStepComp::edotype>(dtype), id);
}

void GamePlayGuideCtrl::GuideCSStepComplete(int part, bool allComp) {
    CGLCtrl_GameLogic::Instance().GuideCSStepComplete(part, allComp);
    engine::Log::Info("[guide] module " + std::to_string(part) + (allComp ? " done: the guide is complete" : " done"));
    if (!allComp) return;
    Model::UIGuideModel::Instance().mIsGuideComp = true;
    Model::UIGuideModel::Instance().ClearModelData();
    // Resets the model's GuideMgr, which OnChangeToNextTask tests right after this call returns.
    Model::GamePlayGuideModel::Instance().ClearModelData();
}

}  // namespace Vantrel::Ctrl

#include "tutorial/guide/UIGuideCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void UIGuideCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_PlayGuideEnter); }

void UIGuideCtrl::GuideBattleType(int mType) { Model::UIGuideModel::Instance().GuideType = mType; }

void UIGuideCtrl::GuideRespStep(const GSToGC::GuideCSStepInfo& pMsg) {
    auto& steps = Model::UIGuideModel::Instance().mGuideStepInfo;
    steps.assign(pMsg.taskid().begin(), pMsg.taskid().end());
}

}  // namespace Vantrel::Ctrl

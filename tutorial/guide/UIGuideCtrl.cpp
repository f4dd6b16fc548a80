#include "tutorial/guide/UIGuideCtrl.h"

#include "core/EventCenter.h"
#include "engine/GameObject.h"

namespace Vantrel::Ctrl {

void UIGuideCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_PlayGuideEnter); }

void UIGuideCtrl::GuideBattleType(int mType) { Model::UIGuideModel::Instance().GuideType = mType; }

void UIGuideCtrl::AddUiGuideEventBtn(engine::GameObject* obj) {
    if (!obj) return;
    auto& list = Model::UIGuideModel::Instance().UiGuideButtonGameObjectList;
    for (const auto& known : list)
        if (known.get() == obj) return;
    list.emplace_back(obj);
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_UIGuideEvent, obj);
}

void UIGuideCtrl::GuideRespStep(const GSToGC::GuideCSStepInfo& pMsg) {
    auto& steps = Model::UIGuideModel::Instance().mGuideStepInfo;
    steps.assign(pMsg.taskid().begin(), pMsg.taskid().end());
}

}  // namespace Vantrel::Ctrl

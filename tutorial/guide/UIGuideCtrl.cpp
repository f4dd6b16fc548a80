#include "tutorial/guide/UIGuideCtrl.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"

namespace Vantrel::Model {

void UIGuideModel::GuideFinishModelList(std::vector<std::uint32_t> list) {
    mGuideFinishList = std::move(list);
    currentTaskModelId_ = mGuideStepInfo::GuideStepNull;
    for (mGuideStepInfo module : kModules) {
        const auto id = static_cast<std::uint32_t>(module);
        if (std::find(mGuideFinishList.begin(), mGuideFinishList.end(), id) == mGuideFinishList.end()) {
            currentTaskModelId_ = module;
            break;
        }
    }
    if (currentTaskModelId_ == mGuideStepInfo::GuideStepNull) return;
    Ctrl::GamePlayGuideCtrl::Instance().StartModelTask(static_cast<int>(currentTaskModelId_));
    Ctrl::UIGuideCtrl::Instance().Enter();
}

engine::GameObject* UIGuideModel::GetUiGuideButtonGameObject(std::string_view name) const {
    return UiGuideButtonGameObjectList.Find(name);
}

void UIGuideModel::ClearProgress() {
    GuideType = 3;
    mIsGuideComp = false;
    mGuideFinishList.clear();
    currentTaskModelId_ = mGuideStepInfo::GuideStepNull;
}

void UIGuideModel::ClearModelData() {
    mGuideFinishList.clear();
    UiGuideButtonGameObjectList.Clear();
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void UIGuideCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_PlayGuideEnter); }

void UIGuideCtrl::GuideBattleType(int mType) { Model::UIGuideModel::Instance().GuideType = mType; }

void UIGuideCtrl::AddUiGuideEventBtn(engine::GameObject* obj) {
    if (!Model::UIGuideModel::Instance().UiGuideButtonGameObjectList.Add(obj)) return;
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_UIGuideEvent, obj);
}

void UIGuideCtrl::GuideRespStep(const GSToGC::GuideCSStepInfo& pMsg) {
    Model::UIGuideModel::Instance().GuideFinishModelList({pMsg.taskid().begin(), pMsg.taskid().end()});
}

}  // namespace Vantrel::Ctrl

/*
 * Turns the server's list of finished modules into the module to play, and keeps the buttons that
 * windows register for the guide. GuideRespStep passes the list to the model, which picks a
 * module, points the chain at it and calls Enter to broadcast the guide's start. Registration and
 * look-up by name work on the same button list.
 */
#include "tutorial/guide/UIGuideCtrl.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"

namespace Vantrel::Model {

void UIGuideModel::GuideFinishModelList(std::vector<std::uint32_t> list) {
    mGuideFinishList = std::move(list);
    currentTaskModelId_ = mGuideStepInfo::GuideStepNull;
    // With 1001 and 1003 reported, 1002 is picked: the first gap wins, even when a later module is
    // done.
    for (mGuideStepInfo module : kModules) {
        const auto id = static_cast<std::uint32_t>(module);
        if (std::find(mGuideFinishList.begin(), mGuideFinishList.end(), id) == mGuideFinishList.end()) {
            currentTaskModelId_ = module;
            break;
        }
    }
    if (currentTaskModelId_ == mGuideStepInfo::GuideStepNull) return;
    // The chain's row is set before Enter, since the guide window may build the current row while
    // handling that broadcast.
    Ctrl::GamePlayGuideCtrl::Instance().StartModelTask(static_cast<int>(currentTaskModelId_));
    Ctrl::UIGuideCtrl::Instance().Enter();
}

engine::GameObject* UIGuideModel::GetUiGuideButtonGameObject(std::string_view name) const {
    for (const auto& entry : UiGuideButtonGameObjectList) {
        engine::GameObject* go = entry.get();
        if (go && go->name() == name) return go;
    }
    return nullptr;
}

void UIGuideModel::ClearModelData() {
    mGuideFinishList.clear();
    UiGuideButtonGameObjectList.clear();
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void UIGuideCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_PlayGuideEnter); }

void UIGuideCtrl::GuideBattleType(int mType) { Model::UIGuideModel::Instance().GuideType = mType; }

void UIGuideCtrl::AddUiGuideEventBtn(engine::GameObject* obj) {
    if (!obj) return;
    auto& list = Model::UIGuideModel::Instance().UiGuideButtonGameObjectList;
    for (const auto& known : list)
        if (known.get() == obj) return;
    // Buttons of layouts destroyed since (every battle builds its HUD anew) are passed over
    // by every look-up: they go, so that the registry holds the buttons that exist.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& known) { return !known; });
    list.emplace_back(obj);
    // Sent after the entry is stored, so a listener can already look the button up; a repeated
    // registration has returned above and is not announced.
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_UIGuideEvent, obj);
}

void UIGuideCtrl::GuideRespStep(const GSToGC::GuideCSStepInfo& pMsg) {
    Model::UIGuideModel::Instance().GuideFinishModelList({pMsg.taskid().begin(), pMsg.taskid().end()});
}

}  // namespace Vantrel::Ctrl

/*
 * Shows waiting tips in a set of slots and opens the details of the one that is clicked. The
 * triggers are created with the widgets, polled from Update and report through
 * eGameEvent_AdvancedGuideShowTip, which OnShowTip turns into queue entries. RefreshSlots draws
 * the slots from that queue, so a change to the queue needs a call to it. OnContinue closes the
 * details and takes the tip off the queue.
 */
#include "tutorial/tips/AdvancedGuideWindow.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Vantrel::View {

using engine::ui::EventListener;
using engine::ui::Label;
using engine::ui::Sprite;

namespace {
// Skips the call when the state is already right, and accepts null for a widget that was not
// found.
void SetShown(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- a slot

GuideInfoWidnow::GuideInfoWidnow(engine::GameObject* slot, AdvancedGuideWindow* parent)
    : mSlot(slot), ParentWindow(parent) {
    // The slot must not be null; label and background may be missing, and the slot then shows no
    // text or takes no click.
    engine::Transform* label = slot->transform()->Find("BG/DynamicLabel");
    DynamicLabel = label ? label->gameObject()->GetComponent<Label>() : nullptr;
    if (engine::Transform* bg = slot->transform()->Find("BG"))
        EventListener::Get(bg->gameObject())->onClick.Add([this](engine::GameObject* go) { OnClick(go); });
    Hide();
}

void GuideInfoWidnow::Show(const AdvancedGuideInfo* info) {
    // The row is kept by pointer for a later click, so it must outlive the slot's use of it.
    mGuideInfo = info;
    SetShown(mSlot.get(), true);
    if (DynamicLabel && info) DynamicLabel->setText(info->Title);
}

void GuideInfoWidnow::Hide() { SetShown(mSlot.get(), false); }

void GuideInfoWidnow::OnClick(engine::GameObject*) {
    if (mGuideInfo && ParentWindow) ParentWindow->ShowDetails(*mGuideInfo);
}

// ---------------------------------------------------------------- the window

AdvancedGuideWindow::AdvancedGuideWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::AdVancedGuideRestPath;
    mResident = false;
}

void AdvancedGuideWindow::Init() {
    // These two are kept apart from the widgets, because the enter event is what calls Show and
    // must arrive while nothing is on screen.
    EventCenter::AddListener(EGameEvent::eGameEvent_AdvancedGuideEnter, Callback<>(this, &AdvancedGuideWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_AdvancedGuideExit, Callback<>(this, &AdvancedGuideWindow::Hide));
}

void AdvancedGuideWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AdvancedGuideEnter, Callback<>(this, &AdvancedGuideWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AdvancedGuideExit, Callback<>(this, &AdvancedGuideWindow::Hide));
}

void AdvancedGuideWindow::InitWidget() {
    if (engine::GameObject* anchor = Child("Anchor")) {
        engine::Transform* t = anchor->transform();
        // One slot for each child of the anchor; child order is the order in which the queue fills
        // them.
        for (int i = 0; i < t->childCount(); ++i)
            InfoWindowList.push_back(std::make_unique<GuideInfoWidnow>(t->GetChild(i)->gameObject(), this));
    }
    GuideInfoWindow = Child("UIGuideWindow");
    mSmallTitle = ChildComponent<Label>("UIGuideWindow/TopText");
    mInfoContent = ChildComponent<Label>("UIGuideWindow/BottomText");
    mCenterPic = ChildComponent<Sprite>("UIGuideWindow/CenterPic");
    mBtnContinue = Child("UIGuideWindow/Button");
    if (mBtnContinue)
        EventListener::Get(mBtnContinue.get())->onClick.Add([this](engine::GameObject* go) { OnContinue(go); });
    SetShown(GuideInfoWindow.get(), false);

    engine::GameObject* root = mRoot.gameObject();
    for (const auto& entry : ConfigReader::AdvancedGuideInfoDict()) {
        // Rows with an id outside 1001 to 1010 get no trigger and are passed over.
        auto task = GuideDate::MakeAdvancedGuideTask(entry.first, root);
        if (!task) continue;
        task->EnterTask();
        AdGuideTaskList.push_back(std::move(task));
    }
}

void AdvancedGuideWindow::RealseWidget() {
    // Must come before the clear: it takes the handlers off the bus while the triggers still
    // exist.
    for (auto& task : AdGuideTaskList) task->ClearTask();
    AdGuideTaskList.clear();
    InfoWindowList.clear();
    GuideInfoWindow = nullptr;
    mSmallTitle = nullptr;
    mInfoContent = nullptr;
    mCenterPic = nullptr;
    mBtnContinue = nullptr;
}

void AdvancedGuideWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_AdvancedGuideShowTip, Callback<int>(this, &AdvancedGuideWindow::OnShowTip));
}

void AdvancedGuideWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AdvancedGuideShowTip,
                                Callback<int>(this, &AdvancedGuideWindow::OnShowTip));
}

// The index is tested before it is lowered, so three triggers run as 2, 1, 0 and an empty list
// runs none.
void AdvancedGuideWindow::Update(float) {
    // From the last to the first; a trigger's broadcast may not change the list, but the
    // index is checked again before each call all the same.
    for (std::size_t i = AdGuideTaskList.size(); i-- > 0;)
        if (i < AdGuideTaskList.size()) AdGuideTaskList[i]->ExcuseTask();
}

void AdvancedGuideWindow::OnShowTip(int taskId) {
    // A full queue loses its oldest tip: with a limit of 3, the queue 1002, 1004, 1006 and a new
    // 1003 become 1004, 1006, 1003.
    if (AdGuideShowTaskQueue.size() >= static_cast<std::size_t>(AdGuideTaskMaxNum)) AdGuideShowTaskQueue.pop_front();
    AdGuideShowTaskQueue.push_back(taskId);
    RefreshSlots();
}

void AdvancedGuideWindow::RefreshSlots() {
    // Slots past the end of the queue, and those whose id has no row, are hidden; with four slots
    // and two tips the last two disappear.
    for (std::size_t i = 0; i < InfoWindowList.size(); ++i) {
        const AdvancedGuideInfo* info =
            i < AdGuideShowTaskQueue.size() ? ConfigReader::AdvancedGuideInfoDict().Find(AdGuideShowTaskQueue[i]) : nullptr;
        if (info) InfoWindowList[i]->Show(info);
        else InfoWindowList[i]->Hide();
    }
}

void AdvancedGuideWindow::ShowDetails(const AdvancedGuideInfo& info) {
    mShowGuideTaskId = info.Taskid;
    SetShown(GuideInfoWindow.get(), true);
    if (mSmallTitle) mSmallTitle->setText(info.SmallTitle);
    if (mInfoContent) mInfoContent->setText(info.Content);
    if (!mCenterPic) return;
    // The prefab only lends its atlas and is not put in the scene. If it cannot be had, the texts
    // are already set and the picture stays as it was.
    auto unit = Resource::ResourcesManager::Instance().loadImmediate("Guide/" + info.PrefabID,
                                                                      Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
    const Sprite* atlas = prefab && prefab->root ? prefab->root->GetComponent<Sprite>() : nullptr;
    if (!atlas) return;
    mCenterPic->setAtlas(atlas->atlas());
    mCenterPic->setSpriteName(info.PicID);
}

void AdvancedGuideWindow::OnContinue(engine::GameObject*) {
    const int shown = mShowGuideTaskId;
    // Removes each copy of the id, since the same tip can be queued twice: 1002, 1004, 1002
    // becomes 1004 alone.
    AdGuideShowTaskQueue.erase(std::remove(AdGuideShowTaskQueue.begin(), AdGuideShowTaskQueue.end(), shown),
                               AdGuideShowTaskQueue.end());
    SetShown(GuideInfoWindow.get(), false);
    RefreshSlots();
}

}  // namespace Vantrel::View

/*
 * Builds title items for the stored notices and shows the text of the selected one. OnEnable calls
 * SetAllNotice, which fills entries_ and makes the first selection; a click then goes through
 * OnPressBtn and Find to Select. mLastObj is an index into entries_, or -1, so the two have to be
 * reset together. Closing runs through the controller's broadcast, which calls Hide.
 */
#include "shell/SystemNoticeWindow.h"

#include "config/SystemNoticeData.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "shell/SystemNoticeCtrl.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
// The item must not be null; a path the layout lacks gives null, which ShowIf passes over.
engine::GameObject* Part(engine::GameObject* item, const char* path) {
    engine::Transform* t = item->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void ShowIf(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

SystemNoticeWindow::SystemNoticeWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadSystemNoticeUI;
    mResident = false;
}

void SystemNoticeWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_SystemNoticeEnter, Callback<>(this, &SystemNoticeWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_SystemNoticeExit, Callback<>(this, &SystemNoticeWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &SystemNoticeWindow::Hide));
}

void SystemNoticeWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SystemNoticeEnter, Callback<>(this, &SystemNoticeWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SystemNoticeExit, Callback<>(this, &SystemNoticeWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &SystemNoticeWindow::Hide));
}

void SystemNoticeWindow::InitWidget() {
    mContent = ChildComponent<engine::ui::Label>("ScrollView/Text/Label");
    mSureBtn = Child("CtrlBtn");
    mGrid = ChildComponent<engine::ui::Grid>("List/Panel/Grid");
    if (auto* b = mSureBtn ? mSureBtn->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(GuiBase::HandleOnPress(this, &SystemNoticeWindow::CloseNotice));
}

void SystemNoticeWindow::CloseNotice(int, bool) { Ctrl::SystemNoticeCtrl::Instance().Exit(); }

// The pointer leads into entries_ and is good only until the list is rebuilt.
SystemNoticeWindow::Entry* SystemNoticeWindow::Find(engine::GameObject* item) {
    for (Entry& e : entries_)
        if (item && e.item.get() == item) return &e;
    return nullptr;
}

// The argument must be an element of entries_, because its index comes from its address: the third
// entry gives 2. The old highlight goes off before the new one goes on, so selecting the same
// entry again leaves it lit.
void SystemNoticeWindow::Select(Entry& e) {
    if (mLastObj >= 0) ShowIf(entries_[static_cast<std::size_t>(mLastObj)].title.mHighlight, false);
    e.title.mObjParent = e.item;
    ShowIf(e.title.mHighlight, true);
    if (mContent) mContent->setText(e.content);
    mLastObj = static_cast<int>(&e - entries_.data());
}

void SystemNoticeWindow::SetAllNotice() {
    // Reset first: Select below would otherwise use an index of the cleared list to switch off a
    // highlight.
    mLastObj = -1;
    entries_.clear();
    const auto& notices = SystemNoticeData::Instance().systemNotList;
    entries_.reserve(notices.size());
    // The lowest sort number so far among notices with child sort 0. With (3,0), (1,1), (1,0),
    // (2,0) the selection goes to (3,0), then to (1,0), and stays there; of equal numbers the
    // first wins, as the test is strict.
    std::int32_t a = 100000;
    for (const auto& n : notices) {
        engine::GameObject* item =
            mGrid ? LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadNoticeTitleUI)
                  : nullptr;
        if (!item) break;
        item->setName(std::to_string(n.mNoticeSort) + "_" + std::to_string(n.mNoticChildSort));
        Entry& e = entries_.emplace_back();
        e.item = item;
        e.content = n.mNoticeContent;
        NoticeTitle& t = e.title;
        t.mHot = Part(item, "Status/Hot");
        t.mNew = Part(item, "Status/New");
        t.mActivities = Part(item, "Tip/Activities");
        t.mDiscount = Part(item, "Tip/Discount");
        t.mNotify = Part(item, "Tip/Notify");
        t.mHighlight = Part(item, "Highlight");
        if (engine::GameObject* name = Part(item, "Name")) t.mNoticeName = name->GetComponent<engine::ui::Label>();
        using GameDefine::NoticeIdentify;
        using GameDefine::NoticeState;
        // At most one state mark and one kind mark stay on; a notice with another value shows
        // none.
        ShowIf(t.mHot, n.mNoticeState == NoticeState::NoticeHot);
        ShowIf(t.mNew, n.mNoticeState == NoticeState::NoticeNew);
        ShowIf(t.mActivities, n.mNoticeIdentify == NoticeIdentify::NoticIdentifyActivity);
        ShowIf(t.mDiscount, n.mNoticeIdentify == NoticeIdentify::NoticIdentifyDiscount);
        ShowIf(t.mNotify, n.mNoticeIdentify == NoticeIdentify::NoticIdentifyNotify);
        // Lengths are in UTF-16 units, not bytes: nine are cut to the first eight, eight stay
        // whole.
        if (t.mNoticeName)
            t.mNoticeName->setText(engine::text::Utf16Length(n.mNoticeTitle) > kTitleChars
                                       ? engine::text::Utf16Prefix(n.mNoticeTitle, kTitleChars)
                                       : n.mNoticeTitle);
        engine::ui::EventListener::Get(item)->onClick.Add([this](engine::GameObject* go) { OnPressBtn(go); });
        if (n.mNoticeSort < a && n.mNoticChildSort == 0) {
            Select(e);
            a = n.mNoticeSort;
        }
    }
    if (mContent) mContent->gameObject()->SetActive(!notices.empty());
    if (mGrid) mGrid->Reposition();
}

// Nothing changes without a current selection, for the entry already selected, for an item that is
// gone, or for a notice with no text; the old text then stays up.
void SystemNoticeWindow::OnPressBtn(engine::GameObject* item) {
    if (mLastObj < 0) return;
    Entry* clicked = Find(item);
    Entry& last = entries_[static_cast<std::size_t>(mLastObj)];
    if (!clicked || clicked == &last || !last.item || !clicked->item || clicked->content.empty()) return;
    Select(*clicked);
}

}  // namespace Vantrel::View

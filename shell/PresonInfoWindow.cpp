/*
 * Shows the stored record and account, and turns presses into requests through the controllers.
 * InitWidget finds the parts and wires the buttons, OnEnable fills the labels from PresonInfoCtrl
 * and GameUserModel, and two broadcasts refresh the nickname and the head alone. Parts are held as
 * references that are tested before use, so a layout may lack one. PressGuard stands before both
 * the rename and the head request, and neither handler writes the new value into the window.
 */
#include "shell/PresonInfoWindow.h"

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "shell/LoginCtrl.h"
#include "shell/PresonInfoCtrl.h"
#include "shell/VIPPrerogativeCtrl.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace {
std::string P(const char* rest) { return std::string(PresonInfoWindow::kPanel) + rest; }

void SetLabel(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}
// The row or bar around a label, so that hiding it takes the label along. Null when the label is
// missing or has no parent.
engine::GameObject* ParentOf(const engine::Ref<engine::ui::Label>& label) {
    engine::Transform* p = label ? label->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}
// A name holding a banned word (whatever its letter case) comes back changed from the filter.
bool HasBannedWord(const std::string& name) { return GameDefine::GameMethod::GetSplitStr(name) != name; }
}  // namespace

PresonInfoWindow::PresonInfoWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadPersonalDateOptionUI;
    mResident = false;
}

// These listeners open and close the window, so they last from Init to Realse, unlike the refresh
// pair in OnAddListener. Each needs its matching removal in Realse, with the same event and
// method, because the callback holds this window's address.
void PresonInfoWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_PresonInfoEnter, Callback<>(this, &PresonInfoWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_PresonInfoExit, Callback<>(this, &PresonInfoWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &PresonInfoWindow::Hide));
}

void PresonInfoWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PresonInfoEnter, Callback<>(this, &PresonInfoWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PresonInfoExit, Callback<>(this, &PresonInfoWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &PresonInfoWindow::Hide));
}

void PresonInfoWindow::InitWidget() {
    using engine::ui::Label;
    mHeadIcon = ChildComponent<engine::ui::Sprite>(P("/player/HeadPhoto"));
    mNickName = ChildComponent<Label>(P("/player/Name"));
    mLevel = ChildComponent<Label>(P("/player/Level/Number"));
    mExp = ChildComponent<Label>(P("/player/EXP/Number"));
    // The order is the layout's: entry i goes to Item(i + 1), so mGameInning reads Item1 and
    // mIntegral Item9. Moving an entry moves its number to another row.
    engine::Ref<Label>* items[] = {&mGameInning, &mWinInning, &mKillAll, &mDestrucBuild, &mDeathAll,
                                   &mAchievement, &mAssistAll, &mBelongGuild, &mIntegral};
    for (int i = 0; i < 9; ++i)
        *items[i] = ChildComponent<Label>(P("/Items/Item") + std::to_string(i + 1) + "/Number");
    mShowInterName = Child(P("/player/ChangeName"));
    mShowInterHeadIncon = Child(P("/player/ChangeHead"));
    mTempName = Child(P("/NameChange"));
    mTempHeadIcon = Child(P("/HeadPick"));
    mLogOutBtn = Child(P("/LogoutBtn"));
    mCloseHeadBtn = Child(P("/HeadPick/Background"));
    mCloseBtn = Child("CloseBtn");
    mNewTemp = ChildComponent<engine::ui::InputField>(P("/NameChange/Name"));
    mSureBtn = Child(P("/NameChange/ConfirmBtn"));
    mCloseChangeNameBtn = Child(P("/NameChange/CancelBtn"));
    mVipLevel = ChildComponent<engine::ui::Sprite>(P("/player/VIPLevelUp/Level"));
    VIPLevelUp = ChildComponent<Label>(P("/player/VIPLevelUp"));
    mVipPriv = Child(P("/player/VIPInfo"));
    mDoubleExp = ChildComponent<Label>(P("/player/EXPCardTime/Time"));
    mDoubleGold = ChildComponent<Label>(P("/player/GoldCardTime/Time"));
    mGrid = ChildComponent<engine::ui::Grid>(P("/HeadPick/ScrollView/Grid"));

    heroInfoList.clear();
    // Heads with condition 1 and a level above 1 are not offered: condition 1 with level 5 is left
    // out, while condition 1 with level 1 or condition 2 with level 5 stays. The list holds
    // pointers to the configuration's rows, which must stay in place while the picker can use
    // them.
    for (const auto& [id, row] : ConfigReader::HeadSelectXmlInfoDict())
        if (!(row.HeroUsedCondition == 1 && row.HeroUsedLevel > 1)) heroInfoList.push_back(&row);

    auto click = [this](const engine::Ref<engine::GameObject>& go, void (PresonInfoWindow::*fn)(int, bool)) {
        if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(GuiBase::HandleOnPress(this, fn));
    };
    click(mShowInterName, &PresonInfoWindow::ShowChangeName);
    click(mShowInterHeadIncon, &PresonInfoWindow::ShowChangeHeadIcon);
    click(mSureBtn, &PresonInfoWindow::SureClickBtn);
    click(mCloseChangeNameBtn, &PresonInfoWindow::CloseChangeNameBtn);
    click(mLogOutBtn, &PresonInfoWindow::LogOutBtn);
    click(mCloseHeadBtn, &PresonInfoWindow::CloseHeadBtn);
    click(mVipPriv, &PresonInfoWindow::ShowVipPriv);
    click(mCloseBtn, &PresonInfoWindow::ClosePresonInfo);
    if (mNewTemp)
        engine::ui::EventListener::Get(mNewTemp->gameObject())
            ->onSelect.Add([this](engine::GameObject*, bool selected) { ChangeNameSelect(selected); });
}

void PresonInfoWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeNickName, Callback<>(this, &PresonInfoWindow::ChangeNickName));
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeHeadID, Callback<>(this, &PresonInfoWindow::ChangeHeadID));
}

void PresonInfoWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeNickName, Callback<>(this, &PresonInfoWindow::ChangeNickName));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeHeadID, Callback<>(this, &PresonInfoWindow::ChangeHeadID));
}

// Copies the values once, so a record stored while the window is open shows at the next OnEnable.
void PresonInfoWindow::OnEnable() {
    const auto& user = Model::GameUserModel::Instance();
    const auto& ctrl = Ctrl::PresonInfoCtrl::Instance();
    ChangeHeadID();
    ChangeNickName();
    SetLabel(mGameInning, std::to_string(ctrl.mGameInning));
    SetLabel(mWinInning, std::to_string(ctrl.mWinInning));
    SetLabel(mKillAll, std::to_string(ctrl.mKillAll));
    SetLabel(mDestrucBuild, std::to_string(ctrl.mDestrucBuild));
    SetLabel(mDeathAll, std::to_string(ctrl.mDeathAll));
    SetLabel(mAchievement, ctrl.mAchievement);
    SetLabel(mAssistAll, std::to_string(ctrl.mAssistAll));
    SetLabel(mBelongGuild, ctrl.mBelongGuild);
    SetLabel(mIntegral, std::to_string(user.GameUserVipIntegral));
    const int v = user.GameUserVipLevel;
    // The number picks the sprite, "0" to "10". Outside that range the method ends here, leaving
    // the level, experience and card rows as they were.
    if (v < 0 || v > 10) {
        Debugger::LogError("VIP level out of range");
        return;
    }
    if (mVipLevel) mVipLevel->setSpriteName(std::to_string(v));
    SetLabel(VIPLevelUp, "");
    SetLabel(mLevel, std::to_string(user.UserLevel));
    if (ctrl.isTimeExtRun) ChangeExpTime();
    if (ctrl.isTimeGoldRun) ChangeGoldTime();
    engine::GameObject* bar = ParentOf(mExp);
    auto* barSprite = bar ? bar->GetComponent<engine::ui::Sprite>() : nullptr;
    if (const LevelConfigInfo* row = ConfigReader::GetLevelInfo(user.UserLevel)) {
        SetLabel(mExp, std::to_string(user.GameUserExp) + "/" + engine::text::FormatFloat(row->LevelUpExp));
        // The fill is a share of the level's need: 50 of 200 gives 0.25. A need of zero or less
        // gives a full bar and avoids the division.
        if (barSprite)
            barSprite->setFillAmount(row->LevelUpExp > 0 ? static_cast<float>(user.GameUserExp) / row->LevelUpExp : 1.0f);
    }
    // From level 30 the bar goes, and the experience text with it, since the bar is the label's
    // parent. This comes after the fill above, so the full amount is what remains.
    if (user.UserLevel >= 30 && bar) {
        bar->SetActive(false);
        if (barSprite) barSprite->setFillAmount(1.0f);
    }
}

void PresonInfoWindow::ChangeNickName() { SetLabel(mNickName, Model::GameUserModel::Instance().GameUserNick); }

void PresonInfoWindow::ChangeHeadID() {
    if (mHeadIcon) mHeadIcon->setSpriteName(std::to_string(Model::GameUserModel::Instance().GameUserHead));
}

void PresonInfoWindow::SetSureEnabled(bool on) {
    engine::GameObject* go = mSureBtn.get();
    if (!go) return;
    if (auto* b = go->GetComponent<ButtonOnPress>()) b->setEnabled(on);
    if (auto* hit = go->GetComponent<engine::BoxCollider>()) hit->setEnabled(on);
}

void PresonInfoWindow::ShowChangeName(int, bool) {
    // The comparison is strict: 20 diamonds leave the button off, 21 turn it on. The balance is
    // read at opening only, and the panel opens in both cases.
    SetSureEnabled(Model::GameUserModel::Instance().mGameUserDmd > needDiamond);
    if (mTempName) mTempName->SetActive(true);
}

// Selecting the field empties it, so the prompt text does not end up in the name; a half-typed
// name goes too when the field is selected again. Losing the selection changes nothing.
void PresonInfoWindow::ChangeNameSelect(bool selected) {
    if (selected && mNewTemp) mNewTemp->setValue("");
}

void PresonInfoWindow::SureClickBtn(int, bool) {
    const std::string typed = mNewTemp ? mNewTemp->value() : std::string();
    // The trimmed copy serves only the prompt and empty tests: a name of blanks counts as empty,
    // while "Bob " is compared and sent with its blank. A prompt still in the field ends the press
    // without a message.
    const std::string t = engine::text::Trim(typed);
    if (t == kEnterNameToReplace || t == kEnterNewName) return;
    auto& msg = MsgInfoManager::Instance();
    if (!mNewTemp || t.empty()) {
        msg.ShowMsg(-130977);
        return;
    }
    if (typed == Model::GameUserModel::Instance().GameUserNick) {
        msg.ShowMsg(10032);
        return;
    }
    if (HasBannedWord(typed)) {
        msg.ShowMsg(-130861);
        return;
    }
    // The name goes as typed, blanks and all: the server decides what a name may hold.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskChangeNickName)) return;
    Ctrl::PresonInfoCtrl::Instance().ChangeNickName(typed);
    // The prompt returns, so a second press right away stops at the prompt test and sends nothing.
    // The panel stays open.
    mNewTemp->setValue(kEnterNewName);
}

void PresonInfoWindow::CloseChangeNameBtn(int, bool) {
    if (mNewTemp) mNewTemp->setValue(kEnterNewName);
    if (mTempName) mTempName->SetActive(false);
}

void PresonInfoWindow::ShowChangeHeadIcon(int, bool) {
    if (mTempHeadIcon) mTempHeadIcon->SetActive(true);
    // LastObj points into mHeadIconList, so it is reset before that list is cleared and refilled.
    LastObj = nullptr;
    for (std::size_t i = mHeroShowList.size(); i-- > 0;)
        if (engine::GameObject* go = mHeroShowList[i].get()) engine::DestroyImmediate(go);
    mHeroShowList.clear();
    mHeadIconList.clear();
    if (!mGrid) return;
    const int sex = Model::GameUserModel::Instance().GameUserSex;
    for (const HeadSelectConfigInfo* row : heroInfoList) {
        if (!row->HeroHeadType) continue;
        // One row can name several types: types 1 and 2 with sex 2 give one item. A type listed
        // twice would give two.
        for (int type : *row->HeroHeadType) {
            if (type != sex) continue;
            engine::GameObject* item =
                LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadHeadPhotoUi);
            if (!item) return;
            HeroHeadIcon icon;
            icon.LastObj = item;
            icon.mHeroIcon = item->GetComponent<engine::ui::Sprite>();
            if (engine::Transform* l = item->transform()->Find("VIPSign/Label"))
                icon.mVipLevel = l->gameObject()->GetComponent<engine::ui::Label>();
            icon.mIconName = row->HeroHeadAtlas_Num;
            if (icon.mHeroIcon) icon.mHeroIcon->setSpriteName(icon.mIconName);
            mHeroShowList.emplace_back(item);
            mHeadIconList.push_back(std::move(icon));
            engine::ui::EventListener::Get(item)->onClick.Add([this](engine::GameObject* go) { OnSelectHero(go); });
        }
    }
    mGrid->Reposition();
}

// A click is matched by object, and the picker closes even when the name then fails to parse. The
// icon's name is both sprite and id: "12" is sent as 12. The window's own head stays until
// ChangeHeadID runs.
void PresonInfoWindow::OnSelectHero(engine::GameObject* go) {
    for (const HeroHeadIcon& icon : mHeadIconList) {
        if (icon.LastObj.get() != go) continue;
        LastObj = &icon;
        if (mTempHeadIcon) mTempHeadIcon->SetActive(false);
        const auto id = engine::text::ParseUInt32(icon.mIconName);
        if (!id) {
            engine::Log::Warning("head " + icon.mIconName + " is not a head id; nothing is asked");
            return;
        }
        if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskChangeheaderId))
            Ctrl::PresonInfoCtrl::Instance().ChangeHead(*id);
        return;
    }
}

void PresonInfoWindow::CloseHeadBtn(int, bool) {
    if (mTempHeadIcon) mTempHeadIcon->SetActive(false);
}

void PresonInfoWindow::ShowVipPriv(int, bool) { Ctrl::VIPPrerogativeCtrl::Instance().Enter(); }

void PresonInfoWindow::LogOutBtn(int, bool) { Ctrl::LoginCtrl::Instance().SdkLogOff(); }

// Goes through the controller instead of calling Hide, so that other listeners of the exit event
// hear of it too.
void PresonInfoWindow::ClosePresonInfo(int, bool) { Ctrl::PresonInfoCtrl::Instance().Exit(); }

// Pads to two digits and cuts nothing: 120 hours stay "120". Seconds are not shown.
std::string PresonInfoWindow::GetString(int hours, int minutes) {
    std::string s = (hours <= 9 ? "0" : "") + std::to_string(hours);
    s += minutes <= 9 ? "Time 0" : "Time";
    return s + std::to_string(minutes) + "Minute";
}

// Seconds count in the test though the text leaves them out: 45 seconds left shows 00 for hours
// and minutes. At zero the row is hidden and the flag cleared, so later openings skip this call
// until SetCurrentDate sets the flag again. Nothing here counts down.
void PresonInfoWindow::ChangeExpTime() {
    auto& ctrl = Ctrl::PresonInfoCtrl::Instance();
    engine::GameObject* row = ParentOf(mDoubleExp);
    if (ctrl.mExpHours != 0 || ctrl.mExpMinute != 0 || ctrl.mExpSecond != 0) {
        SetLabel(mDoubleExp, GetString(ctrl.mExpHours, ctrl.mExpMinute));
        if (row) row->SetActive(true);
    } else {
        if (row) row->SetActive(false);
        ctrl.isTimeExtRun = false;
    }
}

// Works as ChangeExpTime does, on the gold card's own fields and flag, so one card can run out
// while the other still shows.
void PresonInfoWindow::ChangeGoldTime() {
    auto& ctrl = Ctrl::PresonInfoCtrl::Instance();
    engine::GameObject* row = ParentOf(mDoubleGold);
    if (ctrl.mGoldHours != 0 || ctrl.mGoldMinute != 0 || ctrl.mGoldSecond != 0) {
        SetLabel(mDoubleGold, GetString(ctrl.mGoldHours, ctrl.mGoldMinute));
        if (row) row->SetActive(true);
    } else {
        if (row) row->SetActive(false);
        ctrl.isTimeGoldRun = false;
    }
}

}  // namespace Vantrel::View

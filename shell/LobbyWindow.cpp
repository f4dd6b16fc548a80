/*
 * Shows the lobby's status bar and tabs and turns clicks into calls on the controllers of the
 * single pages. The enter and exit events show and hide the window; InitWidget then finds the
 * widgets and attaches the handlers, and OnEnable fills the bar and selects the battle tab.
 * Account values are not kept here: each refresh reads them from GameUserModel, so the model has
 * to be updated before a change event is broadcast. The chat marker takes another path, through
 * MarkDirty and Redraw.
 */
#include "shell/LobbyWindow.h"

#include <string>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameLog.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "lobby/market/MarketCtrl.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/social/ChatTaskCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailCtrl.h"
#include "lobby/social/SocialCtrl.h"
#include "shell/GameSettingCtrl.h"
#include "shell/HomePageCtrl.h"
#include "shell/LobbyCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace {
using UIEventType = GameLog::UIEventType;

void Count(UIEventType t) { GameLog::Instance().AddUIEvent(t); }

// Accepts a null object or one without a ButtonOnPress and then attaches nothing, so a layout may
// lack any of these buttons.
void OnClick(engine::GameObject* go, LobbyWindow* w, void (LobbyWindow::*fn)(int, bool)) {
    if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(GuiBase::HandleOnPress(w, fn));
}
}  // namespace

LobbyWindow::LobbyWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameLobbyUI;
    mResident = false;
}

// These two listeners last from Init to Realse, apart from those in OnAddListener, because the
// window has to hear the enter event while it is still hidden.
void LobbyWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyEnter, Callback<>(this, &LobbyWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &LobbyWindow::Hide));
}

void LobbyWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyEnter, Callback<>(this, &LobbyWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &LobbyWindow::Hide));
}

// Looks up each widget by its path in the layout. A path that no longer matches leaves an empty
// reference, which is why the handlers below test their widgets before use.
void LobbyWindow::InitWidget() {
    mHomepage = ChildComponent<engine::ui::Toggle>("StartMenuManager/StartMenuBtn/Homepage");
    mBattle = ChildComponent<engine::ui::Toggle>("StartMenuManager/StartMenuBtn/Battle");
    mMarket = ChildComponent<engine::ui::Toggle>("StartMenuManager/StartMenuBtn/Market");
    mInteraction = ChildComponent<engine::ui::Toggle>("StartMenuManager/StartMenuBtn/Interaction");
    mGoldText = ChildComponent<engine::ui::Label>("Status/Gold/Label");
    mDiamondText = ChildComponent<engine::ui::Label>("Status/Diamond/Label");
    mMailBtn = Child("Status/Mail");
    mMailBtnBg = Child("Status/Mail/Dark");
    mSettingBtn = Child("Status/Setting");
    mChatBtn = Child("StartMenuManager/Chat");
    NewChatTask = Child("StartMenuManager/Chat/Tip");
    mLevel = ChildComponent<engine::ui::Label>("Status/Level");
    mHeadIcon = ChildComponent<engine::ui::Sprite>("Status/Head/Icon");
    mNickName = ChildComponent<engine::ui::Label>("Status/Name");
    mExp = ChildComponent<engine::ui::Label>("Status/EXP/Num");
    VipSignLevel = ChildComponent<engine::ui::Label>("Status/VipSign/Label");
    mGMInput = ChildComponent<engine::ui::InputField>("InputArea/Input");
    mGMBtn = Child("InputArea/SendMsg");

    auto& guide = Ctrl::UIGuideCtrl::Instance();
    // These three tabs are made known to the guide as buttons it can work with; the interaction
    // tab is not among them.
    for (auto* tab : {mHomepage.get(), mMarket.get(), mBattle.get()})
        if (tab) guide.AddUiGuideEventBtn(tab->gameObject());

    // Adapts a handler without parameters to the toggle's change callback. The callback comes when
    // a tab goes off as well as on, so each handler reads the toggle's value to choose between
    // entering and leaving its page.
    auto onChange = [](engine::ui::Toggle* t, LobbyWindow* w, void (LobbyWindow::*fn)()) {
        if (t) t->onChange.Add([w, fn](engine::ui::Toggle*) { (w->*fn)(); });
    };
    onChange(mHomepage.get(), this, &LobbyWindow::OnHomePageChange);
    onChange(mBattle.get(), this, &LobbyWindow::OnBattleChange);
    onChange(mMarket.get(), this, &LobbyWindow::OnMarketChange);
    onChange(mInteraction.get(), this, &LobbyWindow::OnInteractionChange);

    // The clickable object is the icon's parent, not the icon sprite itself.
    engine::GameObject* head = mHeadIcon ? mHeadIcon->transform()->parent()->gameObject() : nullptr;
    OnClick(head, this, &LobbyWindow::InfoPersonPress);
    OnClick(mChatBtn.get(), this, &LobbyWindow::ChatTaskBtn);
    OnClick(mMailBtn.get(), this, &LobbyWindow::MailListBtn);
    OnClick(mGMBtn.get(), this, &LobbyWindow::AddNewGMCmd);
    OnClick(mSettingBtn.get(), this, &LobbyWindow::GameSetting);
}

void LobbyWindow::OnEnable() {
    // The whole bar is filled on every show, not only when the home page tab changes.
    RefreshStatus();
    // The lobby always opens on the battle tab; its change handler opens the battle page.
    if (mBattle) mBattle->setValue(true);
}

// Each entry needs its counterpart in OnRemoveListener with the same event, signature and method;
// one added here alone would still be called after the listeners are removed.
void LobbyWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEent_ChangeMoney, Callback<>(this, &LobbyWindow::RefreshMoney));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReceiveLobbyMsg, Callback<bool>(this, &LobbyWindow::NewChat));
    EventCenter::AddListener(EGameEvent::eGameEvent_AddNewMailReq, Callback<>(this, &LobbyWindow::NoticeNewMail));
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeNickName, Callback<>(this, &LobbyWindow::ChangeNickName));
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeHeadID, Callback<>(this, &LobbyWindow::ChangeHeadID));
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &LobbyWindow::ChangeLevel));
}

void LobbyWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEent_ChangeMoney, Callback<>(this, &LobbyWindow::RefreshMoney));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReceiveLobbyMsg, Callback<bool>(this, &LobbyWindow::NewChat));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AddNewMailReq, Callback<>(this, &LobbyWindow::NoticeNewMail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeNickName, Callback<>(this, &LobbyWindow::ChangeNickName));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeHeadID, Callback<>(this, &LobbyWindow::ChangeHeadID));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &LobbyWindow::ChangeLevel));
}

// The status bar is refreshed on leaving the tab as well as on opening it, while the page visit is
// counted on opening alone.
void LobbyWindow::OnHomePageChange() {
    RefreshStatus();
    if (mHomepage && mHomepage->value()) {
        Count(UIEventType::UIEventType_HomePage);
        Ctrl::HomePageCtrl::Instance().Enter();
    } else {
        Ctrl::HomePageCtrl::Instance().Exit();
    }
}

void LobbyWindow::OnBattleChange() {
    // A missing toggle is treated like one that is off, so the page is closed rather than opened.
    if (mBattle && mBattle->value()) {
        Count(UIEventType::UIEventType_Battle);
        Ctrl::BattleCtrl::Instance().Enter();
    } else {
        Ctrl::BattleCtrl::Instance().Exit();
    }
}

void LobbyWindow::OnMarketChange() {
    if (mMarket && mMarket->value()) {
        Count(UIEventType::UIEventType_Market);
        Ctrl::MarketCtrl::Instance().Enter();
    } else {
        Ctrl::MarketCtrl::Instance().Exit();
    }
}

void LobbyWindow::OnInteractionChange() {
    if (mInteraction && mInteraction->value()) {
        // The interaction tab is logged under the friend event type and opens the social page.
        Count(UIEventType::UIEventType_Friend);
        Ctrl::SocialCtrl::Instance().Enter();
    } else {
        Ctrl::SocialCtrl::Instance().Exit();
    }
}

// Fills the bar from the user model in two stages. Level, name, head, money and VIP level need no
// configuration; the experience part depends on the row for the user's level and comes last, so a
// missing row does not hold back the rest.
void LobbyWindow::RefreshStatus() {
    const auto& user = Model::GameUserModel::Instance();
    ChangeLevel();
    if (mNickName) mNickName->setText(user.GameUserNick);
    ChangeHeadID();
    RefreshMoney();
    if (VipSignLevel) VipSignLevel->setText("VIP " + std::to_string(user.GameUserVipLevel));
    // The experience bar is the sprite on the experience label's parent.
    const LevelConfigInfo* row = ConfigReader::GetLevelInfo(user.UserLevel);
    // Without a row or a label the experience text and bar stay as they were.
    if (!row || !mExp) return;
    engine::ui::Sprite* bar = mExp->transform()->parent()->gameObject()->GetComponent<engine::ui::Sprite>();
    const float need = row->LevelUpExp;
    const float exp = static_cast<float>(user.GameUserExp);
    mExp->setText(std::to_string(user.GameUserExp) + "/" + engine::text::FormatFloat(need));
    // With 50 of 200 points the label reads 50/200 and the bar fills to 0.25. A requirement of
    // zero counts as full, which avoids dividing by zero.
    if (bar) bar->setFillAmount(need > 0 ? exp / need : 1.0f);
    // The highest level, 30, shows as full.
    if (user.UserLevel > 28 && exp >= need) {
        // Replaces the number ChangeLevel wrote above. For example, level 29 with 500 of 500
        // points shows 30, a hidden experience number and a full bar, while level 28 does not come
        // here whatever its points.
        if (mLevel) mLevel->setText("30");
        mExp->gameObject()->SetActive(false);
        if (bar) bar->setFillAmount(1.0f);
    } else {
        // An earlier refresh may have hidden the number, for instance for another account, so it
        // has to be switched on again.
        mExp->gameObject()->SetActive(true);
    }
}

void LobbyWindow::RefreshMoney() {
    const auto& user = Model::GameUserModel::Instance();
    if (mGoldText) mGoldText->setText(std::to_string(user.mGameUserGold));
    if (mDiamondText) mDiamondText->setText(std::to_string(user.mGameUserDmd));
}

// The flag carried by the event is not used. This marks the chat marker as out of date, and Redraw
// works out from the talks whether it shows.
void LobbyWindow::NewChat(bool) { MarkDirty(kChatMarker); }

void LobbyWindow::Redraw(unsigned parts) {
    // Other parts may be marked too; the talks are scanned only when the chat marker is among
    // them.
    if (!(parts & kChatMarker)) return;
    // Starts from false on every redraw, so the marker goes out once the last unread talk has been
    // read. A single unread talk is enough to show it, and null entries are skipped.
    bool unread = false;
    for (const auto& [id, chat] : GameEntity::FriendManager::Instance().AllTalkDic)
        if (chat && chat->TalkState == GameEntity::MsgTalk::UnReadMsg) unread = true;
    if (NewChatTask) NewChatTask->SetActive(unread);
}

void LobbyWindow::NoticeNewMail() {
    // Stays on until the mail button is clicked; MailListBtn switches it off.
    if (mMailBtnBg) mMailBtnBg->SetActive(true);
}

void LobbyWindow::ChangeNickName() {
    MsgInfoManager::Instance().ShowMsg(10039);
    // The event brings no name with it, so the new one must already be in the model.
    if (mNickName) mNickName->setText(Model::GameUserModel::Instance().GameUserNick);
}

void LobbyWindow::ChangeHeadID() {
    // The sprite's name is the head number in decimal, so head 12 needs a sprite called "12".
    if (mHeadIcon) mHeadIcon->setSpriteName(std::to_string(Model::GameUserModel::Instance().GameUserHead));
}

void LobbyWindow::ChangeLevel() {
    if (mLevel) mLevel->setText(std::to_string(Model::GameUserModel::Instance().UserLevel));
}

void LobbyWindow::InfoPersonPress(int, bool) {
    Count(UIEventType::UIEventType_PersonalInfo);
    // Only asks for the data; no panel is opened here.
    Ctrl::LobbyCtrl::Instance().AskPersonInfo();
}

void LobbyWindow::ChatTaskBtn(int, bool) {
    Count(UIEventType::UIEventType_Chat);
    // Has the marker worked out again instead of hiding it, so it remains while any talk is
    // unread.
    NewChat(false);
    Ctrl::ChatTaskCtrl::Instance().Enter(0);
}

void LobbyWindow::MailListBtn(int, bool) {
    Count(UIEventType::UIEventType_Mail);
    // Unlike the chat marker, this one goes out on the click itself, whether or not any mail is
    // then read.
    if (mMailBtnBg) mMailBtnBg->SetActive(false);
    Ctrl::MailCtrl::Instance().Enter();
}

void LobbyWindow::GameSetting(int, bool) { Ctrl::GameSettingCtrl::Instance().Enter(); }

void LobbyWindow::AddNewGMCmd(int, bool) {
    // An empty field sends nothing. Otherwise the text is copied first, then logged, sent through
    // LobbyCtrl and cleared from the field.
    if (!mGMInput || mGMInput->value().empty()) return;
    const std::string cmd = mGMInput->value();
    Debugger::Log(cmd);
    Ctrl::LobbyCtrl::Instance().AskNewGMCmd(cmd);
    mGMInput->setValue("");
}

}  // namespace Vantrel::View

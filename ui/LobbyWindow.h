#pragma once
// The lobby frame: the account's status bar (level, nickname, head, gold, diamonds, VIP
// level, experience bar), the four tab toggles that open the home page, the battle-mode
// page, the market and the friends, the personal-information, chat, mail and settings
// buttons, and a command input for the central server.
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class InputField;
class Label;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::View {

class LobbyWindow : public BaseWindow {
public:
    // The toggle group of the four tabs.
    static constexpr int kTabGroup = 23;

    LobbyWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}

    // Tabs: each runs on every change of its toggle, on and off.
    void OnHomePageChange();
    void OnBattleChange();
    void OnMarketChange();
    void OnInteractionChange();
    // The status bar from the account model.
    void RefreshStatus();
    void RefreshMoney();
    // The new-chat marker follows the conversations on the next frame, once however many
    // lines arrive.
    void NewChat(bool isVib);
    void Redraw(unsigned parts) override;
    static constexpr unsigned kChatMarker = 1;
    void NoticeNewMail();
    void ChangeNickName();
    void ChangeHeadID();
    void ChangeLevel();

    // Buttons.
    void InfoPersonPress(int ie, bool pressed);
    void ChatTaskBtn(int ie, bool pressed);
    void MailListBtn(int ie, bool pressed);
    void GameSetting(int ie, bool pressed);
    void AddNewGMCmd(int ie, bool pressed);

    engine::Ref<engine::ui::Toggle> mHomepage, mBattle, mMarket, mInteraction;
    engine::Ref<engine::ui::Label> mGoldText, mDiamondText, mLevel, mNickName, mExp, VipSignLevel;
    engine::Ref<engine::GameObject> mMailBtn, mMailBtnBg, mSettingBtn, mChatBtn, NewChatTask, mGMBtn;
    engine::Ref<engine::ui::Sprite> mHeadIcon;
    engine::Ref<engine::ui::InputField> mGMInput;
};

}  // namespace Vantrel::View

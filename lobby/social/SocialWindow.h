#pragma once
// The social window: the friend list (online friends first) and the black list from the
// social store, with the add panel (by nickname or account id, to either list), delete and
// move-to-black confirmations, taking a player off the black list and opening a private
// chat. It only asks the server; the lists change when the store announces it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "lobby/social/FriendManager.h"
#include "net/EErrorCode.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Button;
class Grid;
class InputField;
class Label;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::View {

class SocialWindow : public BaseWindow {
public:
    static constexpr const char* PutName = "Enter a nickname";
    static constexpr int kTabGroup = 121;
    static constexpr int kModeGroup = 122;
    // The rows a list shows (online friends first); a longer list is cut there, as no player
    // pages through more.
    static constexpr std::size_t kShownRows = 200;

    // One row of the list.
    struct UIFriend {
        engine::Ref<engine::GameObject> objParent;
        std::string NickName;
        engine::Ref<engine::ui::Sprite> mHeadID;
        engine::Ref<engine::ui::Label> mVipSign;
        engine::Ref<engine::GameObject> mOnLine;
        engine::Ref<engine::GameObject> mOffLine;
        engine::Ref<engine::ui::Label> mNickName;
        engine::Ref<engine::ui::Label> mLadderIntegral;
        engine::Ref<engine::ui::Sprite> mHighLight;
    };

    SocialWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override { mChangedEntries.clear(); }
    // Log-out: the rows and the selection were the account's; the next show builds the
    // list of its tab again, from the next account's store.
    void ClearForLogOut();

    std::shared_ptr<UIFriend> LastObj;
    std::uint64_t SGUID = 0;
    std::string LastTemp;
    Dictionary<const engine::GameObject*, std::shared_ptr<UIFriend>> FriendListUI;

private:
    // Tabs.
    void FriendList(engine::ui::Toggle* toggle);
    void BlackList(engine::ui::Toggle* toggle);
    void RecentlyList(engine::ui::Toggle* toggle);
    void ClearList();
    void BuildFriends();
    void BuildBlackList();
    // One line when a list holds more entries than it shows.
    static void NoteCut(std::size_t entries, const char* list);
    void ShowOnLine(bool online, const Dictionary<std::uint64_t, std::shared_ptr<GameEntity::Friend>>& entries,
                    bool marks);
    void AddRow(const std::shared_ptr<GameEntity::Friend>& entry, bool marks);
    void Reposition();
    void ShowOptionsOfTab();
    bool FriendsTabOn() const;
    bool BlackTabOn() const;

    // Rows and buttons.
    void onClickSelect(engine::GameObject* row);
    bool SelectFriend(engine::GameObject* panel);
    void ForgetSelection();
    void SetActionButtons(bool on);
    void OpenAddPanel();
    void AskDelete();
    void ConfirmDelete();
    void CancelDelete();
    void AskMoveToBlack();
    void ConfirmMoveToBlack();
    void CancelMoveToBlack();
    void SendMsg();
    void RemoveFromBlack();
    void BackButton();
    void SendAddFriendBlack();
    bool IsAddFriend(const std::string& text) const;

    // Store events while visible.
    static constexpr unsigned kFriendsAdded = 1;
    static constexpr unsigned kBlackAdded = 2;
    static constexpr unsigned kEntryRemoved = 4;
    static constexpr unsigned kLayout = 8;
    static constexpr unsigned kEntriesChanged = 16;
    void Redraw(unsigned parts) override;
    void OnCreateFriend(std::shared_ptr<GameEntity::Friend> entry);
    void OnCreateBlack();
    void OnFriendChangeInfo(std::uint64_t id);
    // The entry's row shows what the store holds for it now.
    void ShowEntryChange(std::uint64_t id);
    void OnRemoveFriendEnd(std::uint64_t id);
    void OnAskFriendError(Wuxo::Zorv::GameData::EErrorCode code);

    void OnClick(const std::string& path, void (SocialWindow::*handler)());

    engine::Ref<engine::ui::Toggle> mFriendsTab, mBlackTab, mRecentTab, mModeId, mModeNick;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::ui::Button> mDeleteBtn, mMoveToBlackBtn, mSendMsgBtn, mBlackDeleteBtn;
    engine::Ref<engine::GameObject> mFriendsOption, mBlackListOption, mDeletePanel, mBlackPanel, mAddPanel;
    engine::Ref<engine::ui::InputField> mInput;
    engine::Ref<engine::ui::Label> mPrompt;
    bool mListBuilt = false;  // the layout's first tab has built its list
    // Entries whose rows show them again on the next frame, each once however many notices
    // named it.
    std::unordered_set<std::uint64_t> mChangedEntries;
};

}  // namespace Vantrel::View

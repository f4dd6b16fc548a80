#pragma once
// The private chat: the partners (friends only) on one side, marked while their
// conversation is unread, and the current partner's lines as bubbles on the other, with an
// input and a send button. The conversations live in the social store and outlive it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "lobby/social/FriendManager.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Grid;
class InputField;
class Label;
class ProgressBar;
class Table;
}  // namespace engine::ui

namespace Vantrel::View {

class ChatTaskWindow : public BaseWindow {
public:
    // A bubble wider than this wraps into kWrapWidth.
    static constexpr int kMaxLineWidth = 412;
    static constexpr int kWrapWidth = 420;
    static constexpr const char* kOwnBubble = "249";
    static constexpr const char* kPartnerBubble = "248";

    // One partner row.
    struct ChatNameMember {
        engine::Ref<engine::GameObject> objParent;
        std::uint64_t sGUID = 0;
        engine::Ref<engine::ui::Label> mNickName;
        engine::Ref<engine::GameObject> mHighlight;
        engine::Ref<engine::GameObject> mTwinkle;
    };

    ChatTaskWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the window on the partner (0: none).
    void ShowFriendTask(std::uint64_t sGUID);

    std::shared_ptr<ChatNameMember> mLastObj;
    std::uint64_t mLastTemp = 0;
    std::uint64_t mLastTempNew = 0;
    Dictionary<std::uint64_t, engine::Ref<engine::GameObject>> TalkChatName;
    Dictionary<const engine::GameObject*, std::shared_ptr<ChatNameMember>> TalkChatObj;
    std::vector<engine::Ref<engine::GameObject>> TaskChat;

    // What the next frame lays out or refreshes, once however many lines and partners arrive.
    static constexpr unsigned kMarks = 1;
    static constexpr unsigned kRowsLayout = 2;
    static constexpr unsigned kBubblesLayout = 4;
    static constexpr unsigned kBubbles = 8;  // the current partner's bubbles built again

private:
    void Redraw(unsigned parts) override;
    void CloseChatPress();
    void SendChatPress();
    void ChatNameSelect(engine::GameObject* row);
    void CreateMember(std::uint64_t sGUID);
    void ShowTalkInfo(std::uint64_t sGUID);
    void RemovChat(std::uint64_t sGUID);

    // A row for a friend partner (none for others or when the partner has one already).
    std::shared_ptr<ChatNameMember> AddRow(std::uint64_t sGUID, bool marked);
    // The row's partner becomes current; its bubbles are built now or with the next frame.
    void MakeCurrent(const std::shared_ptr<ChatNameMember>& row, bool bubblesNow = true);
    // Destroys the bubbles and shows the current partner's lines (they are read then).
    void ClearOld();
    void DestroyBubbles();
    void RefreshMarks();
    void ShowTalk(const GameEntity::IChat::IChatInfo& line);
    void AddBubble(const GameEntity::IChat::IChatInfo& line);
    void ScrollToNewest();
    void OnScrollChange();
    bool IsUnread(std::uint64_t sGUID) const;

    engine::Ref<engine::ui::InputField> mInput;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::ui::Table> mTable;
    engine::Ref<engine::ui::ProgressBar> mScrollBar;
    engine::Ref<engine::GameObject> mScrollView, mListScrollBar;
    bool mWatchScroll = false;
};

}  // namespace Vantrel::View

#pragma once
// The social store: friends, the black list, private conversations, the last nickname
// searches, the friends that can be invited into the current room and the social window's
// rows. The server's notices fill it and every change is announced on the bus; it holds no
// timers and sends nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace GameDefine {

// The list an add or remove request names; the same numbers arrive in the list notices.
enum class FRIENDTYPE : int { FRIENDNULL = 0, FRIENDLIST = 1, BLACKLIST = 2 };

}  // namespace GameDefine

namespace Vantrel::GameEntity {

// Read state of a conversation and of each of its lines.
enum class MsgTalk : int { ReadNull = 0, UnReadMsg = 1, ReadMsg = 2 };

// One entry of the friend list or of the black list.
class Friend {
public:
    void SetFriendInfo(std::uint64_t sGUID, const std::string& niceName, int headId, bool isonline,
                       std::uint32_t vipLevel);

    std::uint64_t SGUID = 0;
    bool isOnline = false;
    std::string NiceName;
    int HeadId = 0;          // the head icon's sprite name is this number in decimal
    std::uint32_t isVip = 0;  // VIP level; 0: none
};

// One private conversation, keyed by the partner's id.
class IChat {
public:
    // One line.
    struct IChatInfo {
        std::string msg;
        bool isLocalPlayer = false;  // written by the local player
        std::string nickName;        // the partner's nickname when the line was written
        int head = 0;                // head icon id of the line's author
        MsgTalk TalkState = MsgTalk::ReadNull;
    };

    // Takes the partner's id, nickname, head and state, then appends one line.
    void SetMsgInfo(std::uint64_t sGUID, const std::string& nickName, const std::string& msgInfo, MsgTalk talkState,
                    int headID, bool islocal);
    void SetTalkState(MsgTalk talkState) { TalkState = talkState; }

    std::uint64_t SGUID = 0;
    std::string NickName;
    int HeadID = 0;
    MsgTalk TalkState = MsgTalk::ReadNull;
    std::vector<IChatInfo> MsgInfo;  // oldest first, never trimmed
};

class FriendManager : public Vantrel::Singleton<FriendManager> {
public:
    // A friend that can be invited into the current room.
    struct RoomIviteList {
        int headID = 0;
        std::string nickName;
    };
    // A row of the social window and the entry it shows.
    struct ClickKey {
        engine::Ref<engine::GameObject> obj;
        std::shared_ptr<Friend> temp;
    };

    // Each add keeps the first entry of an id; each removal of an absent id changes nothing.
    void AddFriend(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo);
    void DelFriend(std::uint64_t sGUID);
    void AddOnLineBlackList(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo);
    void DelBlackList(std::uint64_t sGUID);
    void DelAllTalkDic(std::uint64_t sGUID);
    // Empties the black list, the friends and the conversations (searches, rows and
    // invitable friends keep theirs).
    void DelAllList();
    void AddOnClickKey(engine::GameObject* obj, std::shared_ptr<Friend> temp);
    void RemoveOnClickKey(engine::GameObject* obj);
    void ClearOnClickKey();
    // The row showing the entry with this id; none for 0 or when no live row shows it. A
    // look-up by id, whatever the number of rows.
    engine::GameObject* GetObj(std::uint64_t sGUID) const;
    void AddInvite(std::uint64_t sGUID, int headId, const std::string& nickName);

    // The entry of a friend or of the black list, or null.
    std::shared_ptr<Friend> FindFriend(std::uint64_t sGUID) const;
    std::shared_ptr<Friend> FindBlack(std::uint64_t sGUID) const;
    std::shared_ptr<IChat> FindTalk(std::uint64_t sGUID) const;

    Dictionary<std::uint64_t, std::shared_ptr<Friend>> AllFriends;
    Dictionary<std::uint64_t, std::shared_ptr<Friend>> AllBlackDic;
    Dictionary<std::string, std::string> AllSearch;  // nickname -> head id as decimal text
    Dictionary<const engine::GameObject*, ClickKey> OnClickKey;
    Dictionary<std::uint64_t, std::shared_ptr<IChat>> AllTalkDic;
    Dictionary<std::uint64_t, RoomIviteList> RoomInvite;

private:
    // The rows recorded for each entry id, in the order recorded; GetObj checks each against
    // OnClickKey, so a row taken out of it any other way is never answered.
    std::unordered_map<std::uint64_t, std::vector<const engine::GameObject*>> rowsOfId_;
};

// The name the room code knows the invitable friends by.
using RoomInviteInfo = FriendManager::RoomIviteList;

}  // namespace Vantrel::GameEntity

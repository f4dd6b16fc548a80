#pragma once
// The social store: friends, the black list, private conversations, the last nickname
// searches and the friends that can be invited into the current room.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::GameEntity {

enum class MsgTalk : int { ReadNull = 0, UnReadMsg = 1, ReadMsg = 2 };

// One entry of the friend list or of the black list.
class Friend {
public:
    void SetFriendInfo(std::uint64_t sGUID, const std::string& niceName, int headId, bool isonline,
                       std::uint32_t vipLevel);

    std::uint64_t SGUID = 0;
    std::string NiceName;
    int HeadId = 0;
    bool Isonline = false;
    std::uint32_t VipLevel = 0;
};

// One private conversation, keyed by the partner's id.
class IChat {
public:
    struct Line {
        std::string text;
        int headID = 0;
        std::string nickName;
        MsgTalk talkState = MsgTalk::ReadNull;
        bool isLocal = false;  // sent by the local user
    };

    // Stores the partner and appends one line.
    void SetMsgInfo(std::uint64_t sGUID, const std::string& nickName, const std::string& msgInfo, MsgTalk talkState,
                    int headID, bool islocal);

    std::uint64_t SGUID = 0;
    std::string NickName;
    int HeadID = 0;
    MsgTalk TalkState = MsgTalk::ReadNull;
    std::vector<Line> MsgInfo;
};

// A friend that can be invited into the room.
struct RoomInviteInfo {
    int headId = 0;
    std::string nickName;
};

class FriendManager : public Vantrel::Singleton<FriendManager> {
public:
    // Adds unless the id is present.
    void AddFriend(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo);
    void AddOnLineBlackList(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo);
    void AddInvite(std::uint64_t sGUID, int headId, const std::string& nickName);
    void DelFriend(std::uint64_t sGUID);
    void DelBlackList(std::uint64_t sGUID);
    // Empties the black list, the friends and the conversations.
    void DelAllList();

    Dictionary<std::uint64_t, std::shared_ptr<Friend>> AllFriends;
    Dictionary<std::uint64_t, std::shared_ptr<Friend>> AllBlackDic;
    Dictionary<std::uint64_t, std::shared_ptr<IChat>> AllTalkDic;
    Dictionary<std::string, std::string> AllSearch;  // nickname -> head id text
    Dictionary<std::uint64_t, RoomInviteInfo> RoomInvite;
};

}  // namespace Vantrel::GameEntity

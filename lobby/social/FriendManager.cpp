#include "lobby/social/FriendManager.h"

namespace Vantrel::GameEntity {

void Friend::SetFriendInfo(std::uint64_t sGUID, const std::string& niceName, int headId, bool isonline,
                           std::uint32_t vipLevel) {
    SGUID = sGUID;
    NiceName = niceName;
    HeadId = headId;
    Isonline = isonline;
    VipLevel = vipLevel;
}

void IChat::SetMsgInfo(std::uint64_t sGUID, const std::string& nickName, const std::string& msgInfo,
                       MsgTalk talkState, int headID, bool islocal) {
    SGUID = sGUID;
    NickName = nickName;
    HeadID = headID;
    TalkState = talkState;
    MsgInfo.push_back({msgInfo, headID, nickName, talkState, islocal});
}

void FriendManager::AddFriend(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo) {
    if (!AllFriends.ContainsKey(sGUID)) AllFriends.Add(sGUID, std::move(friendInfo));
}

void FriendManager::AddOnLineBlackList(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo) {
    if (!AllBlackDic.ContainsKey(sGUID)) AllBlackDic.Add(sGUID, std::move(friendInfo));
}

void FriendManager::AddInvite(std::uint64_t sGUID, int headId, const std::string& nickName) {
    if (!RoomInvite.ContainsKey(sGUID)) RoomInvite.Add(sGUID, RoomInviteInfo{headId, nickName});
}

void FriendManager::DelFriend(std::uint64_t sGUID) { AllFriends.Remove(sGUID); }

void FriendManager::DelBlackList(std::uint64_t sGUID) { AllBlackDic.Remove(sGUID); }

void FriendManager::DelAllList() {
    AllBlackDic.Clear();
    AllFriends.Clear();
    AllTalkDic.Clear();
}

}  // namespace Vantrel::GameEntity

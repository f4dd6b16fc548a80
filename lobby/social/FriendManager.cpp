/*
 * Keeps friends, blacklisted players and conversations in dictionaries by id, and hands out
 * entries as shared pointers. The rows are held twice: OnClickKey leads from a row to its entry,
 * and rowsOfId_ leads from an entry's id back to its rows. Adding, removing and clearing a row
 * update both, and GetObj walks the second and checks it against the first.
 */
#include "lobby/social/FriendManager.h"

namespace Vantrel::GameEntity {

void Friend::SetFriendInfo(std::uint64_t sGUID, const std::string& niceName, int headId, bool isonline,
                           std::uint32_t vipLevel) {
    SGUID = sGUID;
    NiceName = niceName;
    HeadId = headId;
    isOnline = isonline;
    isVip = vipLevel;
}

// The conversation's own nickname, head and state are overwritten by each call, while the line
// keeps its own copies, so a later change of name leaves older lines as they were.
void IChat::SetMsgInfo(std::uint64_t sGUID, const std::string& nickName, const std::string& msgInfo,
                       MsgTalk talkState, int headID, bool islocal) {
    SGUID = sGUID;
    NickName = nickName;
    TalkState = talkState;
    HeadID = headID;
    MsgInfo.push_back({msgInfo, islocal, nickName, headID, talkState});
}

void FriendManager::AddFriend(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo) {
    if (!AllFriends.ContainsKey(sGUID)) AllFriends.Add(sGUID, std::move(friendInfo));
}

void FriendManager::DelFriend(std::uint64_t sGUID) { AllFriends.Remove(sGUID); }

void FriendManager::AddOnLineBlackList(std::uint64_t sGUID, std::shared_ptr<Friend> friendInfo) {
    if (!AllBlackDic.ContainsKey(sGUID)) AllBlackDic.Add(sGUID, std::move(friendInfo));
}

void FriendManager::DelBlackList(std::uint64_t sGUID) { AllBlackDic.Remove(sGUID); }

void FriendManager::DelAllTalkDic(std::uint64_t sGUID) { AllTalkDic.Remove(sGUID); }

void FriendManager::DelAllList() {
    AllBlackDic.Clear();
    AllFriends.Clear();
    AllTalkDic.Clear();
}

void FriendManager::AddOnClickKey(engine::GameObject* obj, std::shared_ptr<Friend> temp) {
    if (!obj || OnClickKey.ContainsKey(obj)) return;
    // Indexed before the Add below, which moves temp away. A row without an entry goes into
    // OnClickKey alone, so GetObj cannot find it.
    if (temp) rowsOfId_[temp->SGUID].push_back(obj);
    OnClickKey.Add(obj, ClickKey{engine::Ref<engine::GameObject>(obj), std::move(temp)});
}

void FriendManager::RemoveOnClickKey(engine::GameObject* obj) {
    const ClickKey* key = OnClickKey.Find(obj);
    if (!key) return;
    // key points into OnClickKey, so the index is cleaned first and the Remove comes last. With
    // rows A and B on id 7, removing A leaves B listed, and removing B drops id 7 from the index.
    if (key->temp) {
        auto it = rowsOfId_.find(key->temp->SGUID);
        if (it != rowsOfId_.end()) {
            std::erase(it->second, obj);
            if (it->second.empty()) rowsOfId_.erase(it);
        }
    }
    OnClickKey.Remove(obj);
}

void FriendManager::ClearOnClickKey() {
    OnClickKey.Clear();
    rowsOfId_.clear();
}

engine::GameObject* FriendManager::GetObj(std::uint64_t sGUID) const {
    if (sGUID == 0) return nullptr;
    const auto it = rowsOfId_.find(sGUID);
    if (it == rowsOfId_.end()) return nullptr;
    // The earliest recorded row that still qualifies wins. One is passed over when it has left
    // OnClickKey, its entry now carries another id, or its object is gone.
    for (const engine::GameObject* obj : it->second) {
        const ClickKey* row = OnClickKey.Find(obj);
        if (row && row->temp && row->temp->SGUID == sGUID)
            if (engine::GameObject* go = row->obj.get()) return go;
    }
    return nullptr;
}

void FriendManager::AddInvite(std::uint64_t sGUID, int headId, const std::string& nickName) {
    if (!RoomInvite.ContainsKey(sGUID)) RoomInvite.Add(sGUID, RoomIviteList{headId, nickName});
}

std::shared_ptr<Friend> FriendManager::FindFriend(std::uint64_t sGUID) const {
    const auto* f = AllFriends.Find(sGUID);
    // The caller gets a share in the entry, so it stays valid even if the friend is deleted
    // meanwhile.
    return f ? *f : nullptr;
}

std::shared_ptr<Friend> FriendManager::FindBlack(std::uint64_t sGUID) const {
    const auto* f = AllBlackDic.Find(sGUID);
    return f ? *f : nullptr;
}

std::shared_ptr<IChat> FriendManager::FindTalk(std::uint64_t sGUID) const {
    const auto* c = AllTalkDic.Find(sGUID);
    return c ? *c : nullptr;
}

}  // namespace Vantrel::GameEntity

/*
 * Turns opening and closing the social window into events and list changes into server requests.
 * The calls return nothing and touch no list themselves.
 */
#include "lobby/social/SocialCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void SocialCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_SocialEnter); }

void SocialCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_SocialExit); }

void SocialCtrl::RemoveFriend(std::uint64_t sGUID, GameDefine::FRIENDTYPE fRIENDTYPE) {
    CGLCtrl_GameLogic::Instance().EmsgTocs_AskRemoveFromFriendList(sGUID, static_cast<int>(fRIENDTYPE));
}

void SocialCtrl::AddFriendBlackList(const std::string& CurrName, GameDefine::FRIENDTYPE fRIENDTYPE) {
    CGLCtrl_GameLogic::Instance().EmsgTocs_AskAddToFriendList(CurrName, static_cast<int>(fRIENDTYPE));
}

// Takes an id where AddFriendBlackList takes a nickname; in both, fRIENDTYPE picks the friend or
// the black list.
void SocialCtrl::AddFriendBlackID(std::uint64_t id, GameDefine::FRIENDTYPE fRIENDTYPE) {
    CGLCtrl_GameLogic::Instance().EmsgTocs_AskAddToSNSListByID(id, static_cast<int>(fRIENDTYPE));
}

}  // namespace Vantrel::Ctrl

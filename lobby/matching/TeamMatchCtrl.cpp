/*
 * Holds the match team's state and stands between the network layer and the matching windows.
 * Player actions are forwarded to CGLCtrl_GameLogic without touching the state here, while team
 * changes update the member list first and are then broadcast. That order matters, because the
 * listening team window reads this object again from inside its handlers. The map and match type
 * have to be set through InitTeamBaseInfo before Enter, as the window reads them when it opens.
 */
#include "lobby/matching/TeamMatchCtrl.h"

#include "core/EventCenter.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void TeamMatchCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchEnter); }

void TeamMatchCtrl::Exit() {
    // Emptied before the broadcast, so listeners already find no team. The map and match type
    // survive an Exit; Clear resets them.
    mTeammateList.Clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchExit);
}

void TeamMatchCtrl::Clear() {
    Exit();
    StopMatchSearching();
    // The invitations waiting on screen were the account's too.
    EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchInvitationExit);
    EventCenter::Broadcast(EGameEvent::eGameEvent_ServerMatchInvitationExit);
    mMapId = 0;
    mMatchType = EBattleMatchType::EBMT_Normal;
}

void TeamMatchCtrl::InitTeamBaseInfo(std::uint32_t mapId, std::uint32_t matchType) {
    // The number is cast without a range check; a value matching none of the known types leaves
    // the window's type label unset.
    mMapId = mapId;
    mMatchType = static_cast<EBattleMatchType>(matchType);
    mTeammateList.Clear();
}

void TeamMatchCtrl::AddTeammate(std::uint32_t pos, const std::string& name, const std::string& pic, std::uint32_t lv) {
    if (mTeammateList.ContainsKey(name)) {
        engine::Log::Warning("teammate \"" + name + "\" is already in the match team; the notice is ignored");
        return;
    }
    auto mate = std::make_shared<Teammate>(pos, name, pic, lv);
    // Stored before the event goes out, since the team window's friend list and full-team check
    // both consult this dictionary.
    mTeammateList.Set(name, mate);
    EventCenter::Broadcast<std::shared_ptr<Teammate>>(EGameEvent::eGameEvent_TeamMatchAddTeammate, mate);
}

void TeamMatchCtrl::DelTeammate(const std::string& nickName) {
    // The member must be gone before the broadcast: the window then offers the player as a friend
    // to invite again, and it refuses names still in the team.
    if (!mTeammateList.Remove(nickName))
        engine::Log::Warning("teammate \"" + nickName + "\" is not in the match team; nothing to remove");
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_TeamMatchDelTeammate, nickName);
}

bool TeamMatchCtrl::IsTeamFull() const {
    const MapInfo* map = MapLoadConfig::Instance().GetMapInfo(mMapId);
    if (!map) return false;
    // A team is one side of the battle, so a map for 10 players is full at 5 members.
    return static_cast<std::int64_t>(mTeammateList.Count()) >= map->mPlayerNum / 2;
}

void TeamMatchCtrl::InvitationFriend(const std::string& nickName) {
    CGLCtrl_GameLogic::Instance().AskInvitationFriend(nickName);
}

void TeamMatchCtrl::AskStartMatch() { CGLCtrl_GameLogic::Instance().AskStartTeamMatch(); }

void TeamMatchCtrl::AskStopMatch() { CGLCtrl_GameLogic::Instance().AskStopTeamMatch(); }

void TeamMatchCtrl::QuitTeam() { CGLCtrl_GameLogic::Instance().AskQuitTeam(); }

// This event opens the searching panel and also closes a friend's invitation still on screen.
void TeamMatchCtrl::StartMatchSearching() { EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchSearchinEnter); }

void TeamMatchCtrl::StopMatchSearching() { EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchSearchinExit); }

void TeamMatchCtrl::ShowInvitation(const std::string& name) {
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_TeamMatchInvitationEnter, name);
}

void TeamMatchCtrl::AccpetInvitation(const std::string& name) {
    CGLCtrl_GameLogic::Instance().AskAcceptInvitation(name);
}

void TeamMatchCtrl::ShowServerInvitation(std::uint32_t mapid, std::uint32_t fightid) {
    EventCenter::Broadcast<std::uint32_t, std::uint32_t>(EGameEvent::eGameEvent_ServerMatchInvitationEnter, mapid,
                                                         fightid);
}

void TeamMatchCtrl::ResponseServerInvitation(std::uint32_t mapid, std::uint32_t fightid, bool accept) {
    CGLCtrl_GameLogic::Instance().AskResponseServerInvitation(mapid, fightid, accept);
}

}  // namespace Vantrel::Ctrl

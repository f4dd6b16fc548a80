#include "lobby/matching/TeamMatchCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void TeamMatchCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchEnter); }

void TeamMatchCtrl::Exit() {
    mTeammateList.Clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchExit);
}

void TeamMatchCtrl::InitTeamBaseInfo(std::uint32_t mapId, std::uint32_t matchType) {
    mMapId = mapId;
    mMatchType = static_cast<EBattleMatchType>(matchType);
    mTeammateList.Clear();
}

void TeamMatchCtrl::AddTeammate(std::uint32_t pos, const std::string& name, const std::string& pic, std::uint32_t lv) {
    auto mate = std::make_shared<Teammate>(pos, name, pic, lv);
    mTeammateList.Set(name, mate);
    EventCenter::Broadcast<std::shared_ptr<Teammate>>(EGameEvent::eGameEvent_TeamMatchAddTeammate, mate);
}

void TeamMatchCtrl::DelTeammate(const std::string& nickName) {
    mTeammateList.Remove(nickName);
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_TeamMatchDelTeammate, nickName);
}

void TeamMatchCtrl::StartMatchSearching() { EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchSearchinEnter); }

void TeamMatchCtrl::StopMatchSearching() { EventCenter::Broadcast(EGameEvent::eGameEvent_TeamMatchSearchinExit); }

void TeamMatchCtrl::ShowInvitation(const std::string& name) {
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_TeamMatchInvitationEnter, name);
}

void TeamMatchCtrl::ShowServerInvitation(std::uint32_t mapid, std::uint32_t fightid) {
    EventCenter::Broadcast<std::uint32_t, std::uint32_t>(EGameEvent::eGameEvent_ServerMatchInvitationEnter, mapid,
                                                         fightid);
}

}  // namespace Vantrel::Ctrl

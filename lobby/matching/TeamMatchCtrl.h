#pragma once
// Team matching: the match team's members, its map and match type, and the search.
#include <cstdint>
#include <memory>
#include <string>

#include "config/MapLoadConfig.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

// One member of the match team.
class Teammate {
public:
    Teammate(std::uint32_t pos, std::string name, std::string pic, std::uint32_t lv)
        : mPostion(pos), mName(std::move(name)), mPic(std::move(pic)), mLv(lv) {}

    std::uint32_t mPostion = 0;  // 0 leads the team
    std::string mName;
    std::string mPic;  // head icon id as text
    std::uint32_t mLv = 0;
};

class TeamMatchCtrl : public Vantrel::Singleton<TeamMatchCtrl> {
public:
    void Enter();
    void Exit();
    void InitTeamBaseInfo(std::uint32_t mapId, std::uint32_t matchType);
    // A member joins; a nickname already in the team changes nothing (a log line, no event).
    void AddTeammate(std::uint32_t pos, const std::string& name, const std::string& pic, std::uint32_t lv);
    // A member leaves; the event goes out even for a nickname the team does not hold.
    void DelTeammate(const std::string& nickName);
    // Whether the team holds half the map's players (false for a map the table lacks).
    bool IsTeamFull() const;
    void InvitationFriend(const std::string& nickName);
    void AskStartMatch();
    void AskStopMatch();
    void QuitTeam();
    void StartMatchSearching();
    void StopMatchSearching();
    void ShowInvitation(const std::string& name);
    void AccpetInvitation(const std::string& name);
    void ShowServerInvitation(std::uint32_t mapid, std::uint32_t fightid);
    void ResponseServerInvitation(std::uint32_t mapid, std::uint32_t fightid, bool accept);
    // Log-out: the team, its map and kind are the account's; its windows close.
    void Clear();

    Dictionary<std::string, std::shared_ptr<Teammate>> mTeammateList;
    std::uint32_t mMapId = 0;
    EBattleMatchType mMatchType = EBattleMatchType::EBMT_Normal;
};

}  // namespace Vantrel::Ctrl

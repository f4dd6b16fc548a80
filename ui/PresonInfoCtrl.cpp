/*
 * Splits incoming account data between two places: head, level, GUID and the account's nickname go
 * to the shared user model, while the battle record and bonus times stay in this controller's
 * fields. The setters broadcast nothing themselves; opening, closing and the two change notices
 * are separate calls, so data should be stored before its notice is sent.
 */
#include "ui/PresonInfoCtrl.h"

#include "core/EventCenter.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

void PresonInfoCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_PresonInfoEnter); }

void PresonInfoCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_PresonInfoExit); }

void PresonInfoCtrl::SetCurrentDate(int headID, const std::string& pszNickName, int UserLv, int userTotalExp,
                                    int userCurLvExp, int totalGameInns, int totalWinInns, int heroKills,
                                    int buidingDemolishNum, int deadTimes, int maxAchNum, int achNum, int assist,
                                    int integral, std::uint64_t expTime, std::uint64_t goldTime) {
    auto& user = Model::GameUserModel::Instance();
    user.SetGameUserHead(headID);
    user.SetGameUserLv(static_cast<std::int16_t>(UserLv));
    // This nickname belongs to the record on show and leaves the account's own untouched;
    // SetNickName is the one that writes the account.
    NickName = pszNickName;
    UserTotalExp = userTotalExp;
    UserCurLvExp = userCurLvExp;
    TotalGameInns = totalGameInns;
    TotalWinInns = totalWinInns;
    HeroKills = heroKills;
    BuidingDemolishNum = buidingDemolishNum;
    DeadTimes = deadTimes;
    MaxAchNum = maxAchNum;
    AchNum = achNum;
    Assist = assist;
    Integral = integral;
    // Times arrive in seconds. 3725 gives 3725 / 3600 = 1 hour, the remainder 125 / 60 = 2
    // minutes, and 3725 % 60 = 5 seconds. Hours aren't wrapped into days.
    ExpHour = expTime / 3600;
    ExpMin = expTime % 3600 / 60;
    ExpSec = expTime % 60;
    GoldHour = goldTime / 3600;
    GoldMin = goldTime % 3600 / 60;
    GoldSec = goldTime % 60;
}

void PresonInfoCtrl::SetNickName(std::uint64_t sGUID, const std::string& nickName) {
    auto& user = Model::GameUserModel::Instance();
    // The GUID is written to the account together with the name, so pass the account's own id
    // here.
    user.SetGameUserGUID(sGUID);
    user.SetGameUserNick(nickName);
}

void PresonInfoCtrl::SetHeadID(std::uint64_t sGUID, std::uint32_t headID) {
    auto& user = Model::GameUserModel::Instance();
    user.SetGameUserGUID(sGUID);
    user.SetGameUserHead(static_cast<int>(headID));
}

void PresonInfoCtrl::ChangeNickName() { EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeNickName); }

void PresonInfoCtrl::ChangeHeadID() { EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeHeadID); }

}  // namespace Vantrel::Ctrl

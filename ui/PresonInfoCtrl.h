#pragma once
// The personal-information window's controller: the record it shows and the account's
// new nickname and head picture.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class PresonInfoCtrl : public Vantrel::Singleton<PresonInfoCtrl> {
public:
    void Enter();
    void Exit();
    // Stores the record the window shows; the head id and the level go into the account.
    void SetCurrentDate(int headID, const std::string& pszNickName, int UserLv, int UserTotalExp, int UserCurLvExp,
                        int TotalGameInns, int TotalWinInns, int HeroKills, int BuidingDemolishNum, int DeadTimes,
                        int MaxAchNum, int AchNum, int assist, int integral, std::uint64_t expTime,
                        std::uint64_t goldTime);
    void SetNickName(std::uint64_t sGUID, const std::string& nickName);
    void SetHeadID(std::uint64_t sGUID, std::uint32_t headID);
    void ChangeNickName();
    void ChangeHeadID();

    std::string NickName;
    int UserTotalExp = 0;
    int UserCurLvExp = 0;
    int TotalGameInns = 0;
    int TotalWinInns = 0;
    int HeroKills = 0;
    int BuidingDemolishNum = 0;
    int DeadTimes = 0;
    int MaxAchNum = 0;
    int AchNum = 0;
    int Assist = 0;
    int Integral = 0;
    // The remaining experience-bonus and gold-bonus times, split into hours, minutes, seconds.
    std::uint64_t ExpHour = 0, ExpMin = 0, ExpSec = 0;
    std::uint64_t GoldHour = 0, GoldMin = 0, GoldSec = 0;
};

}  // namespace Vantrel::Ctrl

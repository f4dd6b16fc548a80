#pragma once
// The personal-information window's controller: the game record the central server
// reports, and the account's new nickname and head picture, sent as requests and taken
// over when the server confirms them.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class PresonInfoCtrl : public Vantrel::Singleton<PresonInfoCtrl> {
public:
    void Enter();
    // Also closes the VIP privileges window.
    void Exit();
    // Stores a record; the head id and the level go into the account.
    void SetCurrentDate(int headID, const std::string& pszNickName, int UserLv, int UserTotalExp, int UserCurLvExp,
                        int TotalGameInns, int TotalWinInns, int HeroKills, int BuidingDemolishNum, int DeadTimes,
                        int MaxAchNum, int AchNum, int assist, int integral, std::uint64_t expTime,
                        std::uint64_t goldTime);
    // Requests.
    void ChangeNickName(const std::string& nickName);
    void ChangeHead(std::uint32_t headID);
    // The server's confirmations: the account takes the new values.
    void SetNickName(std::uint64_t sGUID, const std::string& nickName);
    void SetHeadID(std::uint64_t sGUID, std::uint32_t headID);
    // Tell the windows that show them.
    void ChangeNickName();
    void ChangeHeadID();
    // Log-out: the record and the card times were the account's.
    void Clear();

    std::uint64_t mSGUID = 0;
    int mGameInning = 0;
    int mWinInning = 0;
    int mKillAll = 0;
    int mDestrucBuild = 0;
    int mDeathAll = 0;
    std::string mAchievement;
    std::string mMaxAchievement;
    int mAssistAll = 0;
    int mIntegral = 0;
    std::string mBelongGuild;
    // The double-experience and double-gold cards' remaining time.
    int mExpHours = 0, mExpMinute = 0, mExpSecond = 0;
    int mGoldHours = 0, mGoldMinute = 0, mGoldSecond = 0;
    bool isTimeExtRun = false;
    bool isTimeGoldRun = false;
    std::uint64_t mExpTime = 0;
    std::uint64_t mGoleTime = 0;
};

}  // namespace Vantrel::Ctrl

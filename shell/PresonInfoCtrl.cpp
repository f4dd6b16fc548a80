/*
 * Keeps the game record and card times in public fields that the window reads, and passes account
 * values (head, level, nickname, GUID) on to GameUserModel. A change runs in three steps: the
 * overload with an argument sends the request, SetNickName or SetHeadID stores what came back, and
 * the overload without one, or ChangeHeadID, broadcasts so that the window redraws. Storing
 * broadcasts nothing, so an open window needs the last step to follow it.
 */
#include "shell/PresonInfoCtrl.h"

#include <cstdlib>

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

namespace {
// A card's remaining seconds as hours, minutes (0-59) and seconds (0-59). The server's
// count is read as its low 32 bits, signed, as the card rows always have been; the parts
// are shown without a sign.
void SplitCardTime(std::uint64_t seconds, int& hours, int& minutes, int& secs) {
    const auto t = static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds));
    // Each part is divided out before the sign is dropped, so std::abs is not handed the lowest
    // 32-bit value, which it cannot negate. 3725 gives 1, 62 - 60 = 2 and 5; 4294967295 reads as
    // -1 and gives 0, 0 and 1.
    hours = std::abs(t / 3600);
    minutes = std::abs(t / 60 - (t / 3600) * 60);
    secs = std::abs(t % 60);
}
}  // namespace

void PresonInfoCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_PresonInfoEnter); }

void PresonInfoCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_PresonInfoExit); }

void PresonInfoCtrl::SetCurrentDate(int headID, const std::string& /*pszNickName*/, int UserLv, int /*UserTotalExp*/,
                                    int /*UserCurLvExp*/, int TotalGameInns, int TotalWinInns, int HeroKills,
                                    int BuidingDemolishNum, int DeadTimes, int /*MaxAchNum*/, int /*AchNum*/,
                                    int assist, int integral, std::uint64_t expTime, std::uint64_t goldTime) {
    auto& user = Model::GameUserModel::Instance();
    user.SetGameUserHead(headID);
    mGameInning = TotalGameInns;
    user.SetGameUserLv(static_cast<std::int16_t>(UserLv));
    mWinInning = TotalWinInns;
    mKillAll = HeroKills;
    mDestrucBuild = BuidingDemolishNum;
    mDeathAll = DeadTimes;
    mAchievement = "N";
    mMaxAchievement = "A";
    mAssistAll = assist;
    mIntegral = integral;
    // The flags test all 64 bits and the parts below only the low 32, so a flag may be true with
    // every part zero; the window then hides the row and clears the flag.
    isTimeExtRun = expTime != 0;
    isTimeGoldRun = goldTime != 0;
    mExpTime = expTime;
    mGoleTime = goldTime;
    SplitCardTime(expTime, mExpHours, mExpMinute, mExpSecond);
    SplitCardTime(goldTime, mGoldHours, mGoldMinute, mGoldSecond);
}

// GameUserModel is not touched, and nothing is broadcast: a label keeps its text until the window
// fills itself again.
void PresonInfoCtrl::Clear() {
    mSGUID = 0;
    mGameInning = mWinInning = mKillAll = mDestrucBuild = mDeathAll = 0;
    mAchievement.clear();
    mMaxAchievement.clear();
    mAssistAll = 0;
    mIntegral = 0;
    mBelongGuild.clear();
    mExpHours = mExpMinute = mExpSecond = 0;
    mGoldHours = mGoldMinute = mGoldSecond = 0;
    isTimeExtRun = isTimeGoldRun = false;
    mExpTime = mGoleTime = 0;
}

void PresonInfoCtrl::ChangeNickName(const std::string& nickName) {
    CGLCtrl_GameLogic::Instance().EmsgToss_AskChangeNickName(nickName);
}

void PresonInfoCtrl::ChangeHead(std::uint32_t headID) { CGLCtrl_GameLogic::Instance().EmsgToss_AskChangeheaderId(headID); }

void PresonInfoCtrl::SetNickName(std::uint64_t sGUID, const std::string& nickName) {
    auto& user = Model::GameUserModel::Instance();
    user.SetGameUserGUID(sGUID);
    mSGUID = sGUID;
    user.SetGameUserNick(nickName);
}

void PresonInfoCtrl::SetHeadID(std::uint64_t sGUID, std::uint32_t headID) {
    auto& user = Model::GameUserModel::Instance();
    user.SetGameUserGUID(sGUID);
    mSGUID = sGUID;
    user.SetGameUserHead(static_cast<int>(headID));
}

void PresonInfoCtrl::ChangeNickName() { EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeNickName); }

void PresonInfoCtrl::ChangeHeadID() { EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeHeadID); }

}  // namespace Vantrel::Ctrl

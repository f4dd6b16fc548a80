/*
 * Holds the sign-in and task state of the account and announces calendar changes through
 * EventCenter, so windows read the values here and not from the event.
 */
#include "shell/DailyBonusCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void DailyBonusCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusEnter); }

void DailyBonusCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusExit); }

void DailyBonusCtrl::AskGetAwards() { CGLCtrl_GameLogic::Instance().AskGetLoginReWard(); }

// Resets the fields without broadcasting an event.
void DailyBonusCtrl::Clear() {
    mMonth = 0;
    mToday = 0;
    mMaxDay = 0;
    mHadDay = 0;
    mTodayCan = false;
    mDailyTaskDic.Clear();
    mInfiniteTaskDic.Clear();
    mIsHadTaskFinished = false;
    mIsHadNewDailyTask = false;
}

void DailyBonusCtrl::SetDayAwards(std::uint32_t month, std::uint32_t today, std::uint32_t maxdays,
                                  std::uint32_t haddays, bool isTodayCan) {
    mMonth = month;
    mToday = today;
    mMaxDay = maxdays;
    mHadDay = haddays;
    mTodayCan = isTodayCan;
    // Sent last, because listeners read the fields back from this object and must find all five
    // updated.
    EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusUpdate);
}

}  // namespace Vantrel::Ctrl

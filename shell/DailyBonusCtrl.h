#pragma once
// The daily sign-in and the account's tasks: the sign-in calendar, the daily and the
// open-ended tasks keyed by their instance id.
#include <cstdint>
#include <memory>

#include "core/Dictionary.h"
#include "core/Singleton.h"

class STaskConfig;

namespace Vantrel::Ctrl {

// One task of the account.
class CTask {
public:
    // The progress of a task whose reward was collected.
    static constexpr std::uint32_t kRewarded = 0xFFFFFFFFu;

    std::uint32_t mGuid = 0;      // the server's task instance id
    std::uint32_t mCurCount = 0;  // progress; kRewarded once the reward was collected
    const STaskConfig* mConfig = nullptr;
};

class DailyBonusCtrl : public Vantrel::Singleton<DailyBonusCtrl> {
public:
    void Enter();
    void Exit();
    // Signs in for today.
    void AskGetAwards();
    // Log-out: the calendar, the tasks and their marks are the account's.
    void Clear();
    // Stores the sign-in calendar and tells the sign-in window.
    void SetDayAwards(std::uint32_t month, std::uint32_t today, std::uint32_t maxdays, std::uint32_t haddays,
                      bool isTodayCan);

    std::uint32_t mMonth = 0;
    std::uint32_t mToday = 0;
    std::uint32_t mMaxDay = 0;
    std::uint32_t mHadDay = 0;
    bool mTodayCan = false;

    Dictionary<std::uint32_t, std::shared_ptr<CTask>> mDailyTaskDic;
    Dictionary<std::uint32_t, std::shared_ptr<CTask>> mInfiniteTaskDic;
    bool mIsHadTaskFinished = false;
    bool mIsHadNewDailyTask = false;
};

}  // namespace Vantrel::Ctrl

/*
 * Ends a step's cool-down by real time and reports its finish; the flag is set before the
 * broadcast, so a listener calling FinishTask again sends nothing.
 */
#include "tutorial/guide/GuideTaskBase.h"

#include "core/EventCenter.h"
#include "engine/Time.h"

namespace Vantrel::GuideDate {

void GuideTaskBase::ExcuseTask() {
    if (mIsTaskCoolDown && engine::Time::realtimeSinceStartup() - mTaskTime >= mTaskCDtime) mIsTaskCoolDown = false;
}

void GuideTaskBase::FinishTask() {
    if (isFinish) return;
    isFinish = true;
    EventCenter::Broadcast<GuideTaskType, int>(EGameEvent::eGameEvent_PlayChildTaskFinish, taskType, mTaskId);
}

}  // namespace Vantrel::GuideDate

/*
 * Counts or waits for battle notices that arrive through the event centre. Each step subscribes in
 * EnterTask, judges the notices in its handler and calls FinishTask when the goal is reached. Both
 * ClearTask and the destructor drop the listener, naming the same event and method as EnterTask;
 * the three places must be kept in step. Both kill steps listen to the same event and differ in
 * how they match the NPC type.
 */
#include "tutorial/steps/GuideKillTask.h"

#include <algorithm>
#include <string>

#include "battle/Ientity.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "tutorial/steps/GuideSubscription.h"

namespace Vantrel::GuideDate {

namespace {
using IntCb = Callback<int>;
using TargetCb = Callback<std::shared_ptr<GameEntity::Ientity>>;
}  // namespace

// ---- kill

GuideKillTask::GuideKillTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), killTask(ConfigReader::GetKillTaskInfo(taskId)) {
    if (!killTask) Debugger::LogError("GuideKillTask cannot find the task id " + std::to_string(taskId));
}

GuideKillTask::~GuideKillTask() { DropListener(subscribed_, EGameEvent::eGameEvent_GuideKillTask, IntCb(this, &GuideKillTask::OnKill)); }

void GuideKillTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GuideKillTask, IntCb(this, &GuideKillTask::OnKill));
    subscribed_ = true;
}

void GuideKillTask::OnKill(int npcType) {
    // Notices of other types do not touch the count. With DeadTimes 3, the third matching notice
    // finishes the step.
    if (!killTask || npcType != killTask->DeadId) return;
    ++mKillCount;
    if (mKillCount >= killTask->DeadTimes) FinishTask();
}

void GuideKillTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_GuideKillTask, IntCb(this, &GuideKillTask::OnKill));
    isFinish = true;
}

// ---- kill heroes

GuideKillHeroTask::~GuideKillHeroTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_GuideKillTask, IntCb(this, &GuideKillHeroTask::OnKill));
}

void GuideKillHeroTask::EnterTask() {
    const GuideKillHeroInfo* row = ConfigReader::GuideKillHeroXmlInfoDict().Find(mTaskId);
    // Without a row the step finishes at once and never subscribes, so there is nothing for
    // ClearTask to remove.
    if (!row) {
        FinishTask();
        return;
    }
    mKillHero = *row;
    EventCenter::AddListener(EGameEvent::eGameEvent_GuideKillTask, IntCb(this, &GuideKillHeroTask::OnKill));
    subscribed_ = true;
}

void GuideKillHeroTask::OnKill(int npcType) {
    if (!mKillHero) return;
    const auto& ids = mKillHero->mDeadnpcid;
    // An absent list counts nothing. The limit is tested after each notice, counted or not: with
    // mTimes 2, a listed, an unlisted and a listed type give 1, 1 and 2, and the last one
    // finishes.
    if (ids && std::find(ids->begin(), ids->end(), npcType) != ids->end()) ++mKillTimes;
    if (mKillTimes >= mKillHero->mTimes) FinishTask();
}

void GuideKillHeroTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_GuideKillTask, IntCb(this, &GuideKillHeroTask::OnKill));
    isFinish = true;
}

// ---- absorb

GuideAbsorbTask::GuideAbsorbTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), absorbTask(ConfigReader::GetAbsorbTaskInfo(taskId)) {
    // The row is checked only here. OnAbsorb does not read it, so a step without a row can still
    // finish.
    if (!absorbTask) Debugger::LogError("GuideAbsorbTask cannot find the task id " + std::to_string(taskId));
}

GuideAbsorbTask::~GuideAbsorbTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_GuideAbsorbTask, IntCb(this, &GuideAbsorbTask::OnAbsorb));
}

void GuideAbsorbTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GuideAbsorbTask, IntCb(this, &GuideAbsorbTask::OnAbsorb));
    subscribed_ = true;
}

void GuideAbsorbTask::OnAbsorb(int monsterType) {
    // A notice with type 0 does not count, and the step goes on waiting.
    if (monsterType != 0) FinishTask();
}

void GuideAbsorbTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_GuideAbsorbTask, IntCb(this, &GuideAbsorbTask::OnAbsorb));
    isFinish = true;
}

// ---- locked target

GuideScreenClickTask::~GuideScreenClickTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_LockTarget, TargetCb(this, &GuideScreenClickTask::OnLockTarget));
}

void GuideScreenClickTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LockTarget, TargetCb(this, &GuideScreenClickTask::OnLockTarget));
    subscribed_ = true;
}

// The target is not read, so a null one finishes the step too.
void GuideScreenClickTask::OnLockTarget(std::shared_ptr<GameEntity::Ientity> /*target*/) { FinishTask(); }

void GuideScreenClickTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_LockTarget, TargetCb(this, &GuideScreenClickTask::OnLockTarget));
    isFinish = true;
}

}  // namespace Vantrel::GuideDate

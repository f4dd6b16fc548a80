/*
 * Walks the guide's table row by row. StartModelTask picks a module's row, BuildCurrentTask
 * creates and enters its steps, and OnFinishChildTask changes the row once its closing step
 * reports. The change only moves NowTaskId and broadcasts; the new steps need another
 * BuildCurrentTask call. Steps that leave go to retired_ instead of being destroyed at once, so
 * one that reports its own end is not deleted during that call; ReleaseRetiredTasks frees them
 * later.
 */
#include "tutorial/guide/GamePlayGuideModel.h"

#include <string>

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/steps/GuideTaskFactory.h"
#include "tutorial/steps/GuideForceClick.h"

namespace Vantrel::Model {

using GuideDate::GuideTaskType;

namespace {
// What a step of a row does, in a player's words, for the line that tells the row.
const char* StepWords(std::int32_t type) {
    // The words go only into the log line of BuildCurrentTask; a number without a case reads
    // "step".
    switch (static_cast<GuideTaskType>(type)) {
        case GuideTaskType::PathTask: return "walk to a marked point";
        case GuideTaskType::ClickButtonTask: return "press a button";
        case GuideTaskType::KillTask: return "kill";
        case GuideTaskType::TimeCtrlTask: return "wait";
        case GuideTaskType::AbsorbTask: return "absorb a monster";
        case GuideTaskType::GamePauseTask: return "pause";
        case GuideTaskType::ObjShowTask: return "show an object";
        case GuideTaskType::RewardTipTask: return "reward";
        case GuideTaskType::TipTask: return "title";
        case GuideTaskType::VoiceTask: return "voice";
        case GuideTaskType::MoveCameraTask: return "camera flight";
        case GuideTaskType::ObjFlashTask: return "animate an object";
        case GuideTaskType::ObstructTask: return "blocked area";
        case GuideTaskType::PopTipTask: return "pop-up tip";
        case GuideTaskType::SenderSoldierTask: return "soldiers sent";
        case GuideTaskType::SenderHeroTask: return "enemy hero sent";
        case GuideTaskType::ForceClickTask: return "raised button";
        case GuideTaskType::ScreenClickTask: return "tap the screen";
        case GuideTaskType::KillHeroTask: return "kill the hero";
        case GuideTaskType::GetHeroTask: return "hero given";
        case GuideTaskType::GetGuideToAdGuide: return "advanced guide";
        case GuideTaskType::GetRuneTask: return "rune given";
        case GuideTaskType::EquipRuneTask: return "equip a rune";
        case GuideTaskType::LevelToBuyRunes: return "buy runes";
        default: return "step";
    }
}
}  // namespace

void GamePlayGuideModel::StartModelTask(int module) {
    // The first match in table order wins; without one, NowTaskId keeps its old value.
    for (const auto& [id, row] : ConfigReader::GuideTaskMgrInfoDict()) {
        if (row.mTasktype == module) {
            NowTaskId = id;
            return;
        }
    }
}

void GamePlayGuideModel::BuildCurrentTask(engine::GameObject* root) {
    const GuideMgrInfo* row = ConfigReader::GuideTaskMgrInfoDict().Find(NowTaskId);
    if (!row) return;
    // Copies: building a step may move the chain on to another row.
    const std::vector<std::int32_t> types = row->ChildTaskType.value_or(std::vector<std::int32_t>{});
    const std::vector<std::int32_t> ids = row->ChildTaskId.value_or(std::vector<std::int32_t>{});
    std::string steps;
    // The first step is led by a colon, the others by commas: a button step and a wait give ":
    // press a button, wait". A row without steps adds nothing.
    for (std::int32_t type : types) steps += (steps.empty() ? ": " : ", ") + std::string(StepWords(type));
    engine::Log::Info("[guide] module " + std::to_string(row->mTasktype) + " row " + std::to_string(NowTaskId) + steps);
    if (types.size() != ids.size())
        Debugger::LogError("guide row " + std::to_string(NowTaskId) + ": " + std::to_string(types.size()) +
                           " step types for " + std::to_string(ids.size()) + " step ids");
    // Types and ids pair up by index, and the surplus of the longer list is ignored: three types
    // with two ids build two steps.
    const std::size_t count = std::min(types.size(), ids.size());
    for (std::size_t i = 0; i < count; ++i) {
        TaskPtr task = GuideDate::CreateGuideTask(static_cast<GuideTaskType>(types[i]), ids[i], root);
        if (!task) {
            Debugger::LogError("guide row " + std::to_string(NowTaskId) + ": no step of type " +
                               std::to_string(types[i]));
            continue;
        }
        task->EnterTask();
        GuideTaskExecuteList.push_back(std::move(task));
    }
}

void GamePlayGuideModel::OnFinishChildTask(GuideTaskType /*type*/, int id) {
    const GuideMgrInfo* row = ConfigReader::GuideTaskMgrInfoDict().Find(NowTaskId);
    if (!row) {
        GuideMgr.reset();
        return;
    }
    // Fetched again from NowTaskId, because StartModelTask sets only the id. Only the step id is
    // compared: if EndTaskChildId is 12, the end of step 11 leaves the row in place and that of 12
    // moves on.
    GuideMgr = *row;
    if (GuideMgr->TaskEndType == TaskCheckType::PartMeetCheck && id == GuideMgr->EndTaskChildId) OnChangeToNextTask();
}

void GamePlayGuideModel::OnChangeToNextTask() {
    if (!GuideMgr) return;
    // A copy, since the report below can reset GuideMgr while the old row's fields are still
    // needed.
    const GuideMgrInfo left = *GuideMgr;
    GuideClearTask();
    if (left.moduleend) Ctrl::GamePlayGuideCtrl::Instance().GuideCSStepComplete(left.mTasktype, left.mTasktype == 1004);
    // Empty when the report above completed the guide (module 1004) and cleared the model;
    // NowTaskId then stays on the row just left.
    if (!GuideMgr) return;
    if (UIGuideModel::Instance().mIsGuideComp && left.moduleend) {
        EventCenter::Broadcast(EGameEvent::eGameEvent_PlayGuideExit);
        return;
    }
    NowTaskId = left.NextTaskId;
    const GuideMgrInfo* next = ConfigReader::GuideTaskMgrInfoDict().Find(NowTaskId);
    if (!next) {
        // NowTaskId already holds the id that was not found, so BuildCurrentTask returns without
        // building.
        GuideMgr.reset();
        return;
    }
    GuideMgr = *next;
    if (next->mToServerType != 0) Ctrl::GamePlayGuideCtrl::Instance().AskSSGuideStepComp(next->mToServerType, NowTaskId);
    // Sent last, so that listeners find NowTaskId and GuideMgr already on the new row.
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayTaskModelFinish);
}

void GamePlayGuideModel::GuideClearTask() {
    std::vector<TaskPtr> list;
    // Emptied before any ClearTask runs, so a step that calls back into the model cannot change
    // the list being walked.
    list.swap(GuideTaskExecuteList);
    for (TaskPtr& task : list) {
        task->ClearTask();
        retired_.push_back({std::move(task), true});
    }
}

void GamePlayGuideModel::ClearModelData() {
    // Marked as not cleared: their ClearTask is left to ReleaseRetiredTasks.
    for (TaskPtr& task : GuideTaskExecuteList) retired_.push_back({std::move(task), false});
    GuideTaskExecuteList.clear();
    GuideMgr.reset();
}

void GamePlayGuideModel::Clear() {
    GuideClearTask();
    // The step list is already empty here, so this only resets GuideMgr. Retired steps stay until
    // ReleaseRetiredTasks.
    ClearModelData();
    NowTaskId = 0;
}

bool GamePlayGuideModel::IsGuideTrigger(ButtonTriggerType mType, const engine::GameObject* gObj) const {
    for (const TaskPtr& task : GuideTaskExecuteList) {
        if (task->taskType != GuideTaskType::ForceClickTask) continue;
        if (auto* click = dynamic_cast<const GuideDate::GuideForceClick*>(task.get());
            click && click->IsGuideTrigger(mType, gObj))
            return true;
    }
    return false;
}

void GamePlayGuideModel::ReleaseRetiredTasks() {
    if (retired_.empty()) return;
    std::vector<Retired> done;
    // Steps retired during the loop land in the emptied retired_ and wait for the next call. Those
    // in `done` are released on return, so call this when none of their methods is running.
    done.swap(retired_);
    // A step dropped without being cleared still holds its subscriptions: it is cleared
    // now, so that nothing on the bus outlives it.
    for (Retired& r : done)
        if (!r.cleared) r.task->ClearTask();
}

}  // namespace Vantrel::Model

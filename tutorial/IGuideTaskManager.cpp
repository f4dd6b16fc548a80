/*
 * Moves the guide from one line to the next and carries messages between steps and windows over
 * the event bus. SetTaskId puts a waiting line in currentCheckTask, SetCurTask makes it curTask,
 * and NextTask reports its end and either arms what its row names or calls StartTriggerTask.
 * OnUpdate drives the running line first, then the trigger lines. Lines are shared pointers, so
 * one can leave a list while a caller still holds it.
 */
#include "tutorial/IGuideTaskManager.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "core/CEvent.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/IGuideTask.h"
#include "tutorial/uiguide/IGuideTaskEffect.h"
#include "tutorial/uiguide/IGuideTaskList.h"

namespace Vantrel::GuideDate {

IGuideTaskManager& IGuideTaskManager::Instance() {
    // Allocated once and never deleted, so the reference stays valid even while other statics are
    // destroyed at exit.
    static IGuideTaskManager* instance = new IGuideTaskManager();
    return *instance;
}

IGuideTaskManager::IGuideTaskManager() {
    EventCenter::AddListener(EGameEvent::eGameEent_ScenseChange, onSceneChange_);
}

IGuideTaskManager::~IGuideTaskManager() {
    // The count covers the whole event, not this callback alone; it only avoids a removal from an
    // event that has no listeners.
    if (EventCenter::ListenerCount(EGameEvent::eGameEent_ScenseChange) != 0)
        EventCenter::RemoveListener(EGameEvent::eGameEent_ScenseChange, onSceneChange_);
}

void IGuideTaskManager::SetTaskIsFinish(bool isLineTask, bool isFinish) {
    if (isLineTask) lineTaskFinish = isFinish;
    else triggerTaskFinish = isFinish;
}

void IGuideTaskManager::SetTaskId(int taskId) {
    for (const auto& line : currentCheckTask) {
        if (line->taskId == taskId) return;
        line->Clean();
    }
    currentCheckTask.clear();
    auto line = IGuideTaskList::Create(taskId);
    // The lines that waited before are already cleaned and gone here, so an id without a row
    // leaves nothing waiting.
    if (!line->HasRow()) {
        Debugger::LogError("lobby guide: no line " + std::to_string(taskId));
        return;
    }
    line->OnEnter();
    currentCheckTask.push_back(std::move(line));
}

void IGuideTaskManager::SetCurTask(IGuideTaskList* task) {
    // shared_from_this needs a line that a shared_ptr already owns. A null task is allowed: no
    // entry matches it, so all waiting lines are cleaned and curTask becomes empty.
    std::shared_ptr<IGuideTaskList> running = task ? task->shared_from_this() : nullptr;
    curTask = running;
    for (std::size_t i = 0; i < currentCheckTask.size(); ++i) {
        if (currentCheckTask[i].get() != task) {
            currentCheckTask[i]->Clean();
            continue;
        }
        // The lines met before it were cleaned; they go, the running one and those after stay.
        currentCheckTask.erase(currentCheckTask.begin(), currentCheckTask.begin() + static_cast<long>(i));
        return;
    }
    currentCheckTask.clear();
}

void IGuideTaskManager::NextTask() {
    if (!curTask) return;
    // Holds the ended line to the end of the function. It can still stand in currentCheckTask,
    // where the next SetTaskId cleans and drops it.
    const std::shared_ptr<IGuideTaskList> ended = std::move(curTask);
    curTask = nullptr;
    LoadUiResource::DestroyLoad(GameDefine::GameConstDefine::UIGuideRestPath);
    const IGuideManagerData* row = ended->taskData;
    if (!row || row->NextTaskId.empty()) {
        Debugger::LogError("lobby guide: line " + std::to_string(ended->taskId) + " names no next line");
    }
    // Only the first entry is tested for the end mark. {-1} reports with a last argument of 1 and
    // starts the trigger lines; {10002} reports with 0 and arms 10002. A missing row or an empty
    // list is logged above and then handled like -1.
    if (!row || row->NextTaskId.empty() || row->NextTaskId.front() == -1) {
        CGLCtrl_GameLogic::Instance().EmsgTocsAskFinishUIGuideTask(1, ended->taskId, 1);
        StartTriggerTask();
        lineTaskFinish = true;
        return;
    }
    CGLCtrl_GameLogic::Instance().EmsgTocsAskFinishUIGuideTask(1, ended->taskId, 0);
    // Arming a line drops the one armed before, so of several next lines the last one waits.
    for (int next : row->NextTaskId) SetTaskId(next);
}

void IGuideTaskManager::StartTriggerTask() {
    for (const auto& line : triggerTaskList) line->Clean();
    triggerTaskList.clear();
    const auto& rows = ConfigReader::ITriggerGuideManagerDatalXmlInfoDict();
    std::vector<int> ids;
    for (const auto& entry : rows) ids.push_back(entry.first);
    // Created from the last table entry to the first, while OnUpdate walks the list from its back.
    // Entries 1, 2, 3 are stored as 3, 2, 1 and so run each frame as 1, 2, 3.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (IsTaskTriggered(*it)) continue;
        auto line = IGuideTaskList::Create<IGuideTriggerTaskList>(*it);
        line->OnEnter();
        triggerTaskList.push_back(std::move(line));
    }
}

// Replaces the record instead of adding to it: "3,7" leaves just 3 and 7, and an empty text leaves
// none.
void IGuideTaskManager::SetHasTriggerTask(const std::string& taskId) {
    triggerTaskIdList.clear();
    if (taskId.empty()) return;
    triggerTaskIdList = GameDefine::GameMethod::ResolveToIntList(taskId, ',');
}

// A repeated id is stored again, which does not matter to IsTaskTriggered: it stops at the first
// match.
void IGuideTaskManager::AddHasTriggerTask(int taskId) { triggerTaskIdList.push_back(taskId); }

bool IGuideTaskManager::IsTaskTriggered(int id) const {
    return std::find(triggerTaskIdList.begin(), triggerTaskIdList.end(), id) != triggerTaskIdList.end();
}

void IGuideTaskManager::RemoveTriggerTask(IGuideTaskList* task) {
    auto it = std::find_if(triggerTaskList.begin(), triggerTaskList.end(),
                           [task](const std::shared_ptr<IGuideTaskList>& line) { return line.get() == task; });
    // Only the list's share is dropped; the line is not cleaned here, and a line not in the list
    // changes nothing.
    if (it != triggerTaskList.end()) triggerTaskList.erase(it);
}

namespace {
void Execute(const std::shared_ptr<IGuideTaskList>& line) {
    if (!line || line->curState != IGuideTaskList::TaskState::OpenState || !line->currentTask) return;
    if (IGuideTaskEffect* effect = line->currentTask->effect.get()) effect->OnExecute();
}
}  // namespace

void IGuideTaskManager::OnUpdate() {
    // A step ending here may drop or replace lines: each is held while it runs.
    if (std::shared_ptr<IGuideTaskList> running = curTask) Execute(running);
    // Runs backwards with a fresh bounds check, as a step may shorten the list. With three lines,
    // if the one at 2 removes two of them, index 1 is skipped and index 0 still runs.
    for (std::size_t i = triggerTaskList.size(); i-- > 0;) {
        if (i >= triggerTaskList.size()) continue;
        std::shared_ptr<IGuideTaskList> line = triggerTaskList[i];
        Execute(line);
    }
}

void IGuideTaskManager::ChangeScense() { LoadUiResource::DestroyLoad(GameDefine::GameConstDefine::UIGuideRestPath); }

// Mind the order: the second parameter is the event raised, the first is only its payload.
void IGuideTaskManager::SendTaskStart(EGameEvent gameEnd, EGameEvent gameStart) {
    EventCenter::Broadcast<EGameEvent>(gameStart, gameEnd);
}

void IGuideTaskManager::AddTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back) {
    EventCenter::AddListener(gameEve, back);
}

void IGuideTaskManager::RemoveTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back) {
    if (EventCenter::ListenerCount(gameEve) == 0) return;
    EventCenter::RemoveListener(gameEve, back);
}

// The end, show and mark messages all travel on the step's end event; "TaskState" is what tells
// them apart.
void IGuideTaskManager::SendTaskEnd(EGameEvent gameEve) {
    CEvent eve(gameEve);
    eve.AddParam("TaskState", IGuideTask::TaskState::TaskEnd);
    EventCenter::SendEvent(eve);
}

void IGuideTaskManager::SendTaskEffectShow(EGameEvent gameEve) {
    CEvent eve(gameEve);
    eve.AddParam("TaskState", IGuideTask::TaskState::TaskShow);
    EventCenter::SendEvent(eve);
}

void IGuideTaskManager::SendTaskMarkObjList(EGameEvent gameEve, const std::vector<engine::GameObject*>& objList) {
    CEvent eve(gameEve);
    eve.AddParam("TaskState", IGuideTask::TaskState::TaskMark);
    eve.AddParam("Mark", objList);
    EventCenter::SendEvent(eve);
}

void IGuideTaskManager::Clear() {
    for (const auto& line : currentCheckTask) line->Clean();
    for (const auto& line : triggerTaskList) line->Clean();
    // SetCurTask leaves the running line in currentCheckTask, so its Clean can run twice here.
    if (curTask) curTask->Clean();
    currentCheckTask.clear();
    triggerTaskList.clear();
    curTask = nullptr;
    triggerTaskIdList.clear();
    lineTaskFinish = false;
    triggerTaskFinish = false;
}

}  // namespace Vantrel::GuideDate

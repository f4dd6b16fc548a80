/*
 * Runs a guide line: it waits for its trigger event, then starts its steps in order, passing over
 * those that cannot start. SetTaskData must load the row before OnEnter subscribes and builds the
 * steps. CheckNextTask moves an open line forward, and the virtual StartTask and OnEnd let trigger
 * lines add their records and server messages to the same path. Ending a line can make the manager
 * release it, so the entry points hold a shared reference to the line while they work.
 */
#include "tutorial/uiguide/IGuideTaskList.h"

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/IGuideTaskManager.h"

namespace Vantrel::GuideDate {

IGuideTaskList::~IGuideTaskList() { Unsubscribe(); }

bool IGuideTaskList::IsTriggerLine() const { return taskData && taskData->IsTriggerTask; }

void IGuideTaskList::SetTaskData(int id) {
    taskId = id;
    taskData = ConfigReader::GetIGuideManagerInfo(id);
}

void IGuideTaskList::OnEnter() {
    if (!taskData) return;
    if (!subscribed_) {
        subscribedEvent_ = taskData->TriggerInterface;
        EventCenter::AddListener(static_cast<EGameEvent>(subscribedEvent_), onTrigger_);
        subscribed_ = true;
    }
    sonTaskList.clear();
    for (int id : taskData->SonTaskList) sonTaskList.push_back(std::make_unique<IGuideTask>(id, this));
}

// Safe to repeat: Clean, the trigger line's OnEnd and the destructor may all come through here,
// and only the first call removes the listener.
void IGuideTaskList::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    const auto event = static_cast<EGameEvent>(subscribedEvent_);
    if (EventCenter::ListenerCount(event) != 0) EventCenter::RemoveListener(event, onTrigger_);
}

void IGuideTaskList::OnInterfaceTrigger(const CEvent&) {
    if (curState != TaskState::InActiveState) return;
    const std::shared_ptr<IGuideTaskList> keep = shared_from_this();
    TriggerTask();
}

void IGuideTaskList::TriggerTask() {
    IGuideTaskManager::Instance().SetCurTask(this);
    count = 0;
    nothingStarted_ = false;
    StartTask(0);
    // Set only after StartTask, so a line with no startable step is merely flagged there and ends
    // below. Ending it inside StartTask would let this assignment reopen a line that Clean had
    // just closed.
    curState = TaskState::OpenState;
    EndIfNothingStarted();
}

void IGuideTaskList::EndIfNothingStarted() {
    if (!nothingStarted_ || curState != TaskState::OpenState) return;
    nothingStarted_ = false;
    currentTask = nullptr;
    OnEnd();
}

// Leaves count at the index of the next step to try. With four steps and index 1, if step 1 fails
// and step 2 starts, count is 3. When none starts, count equals the list size and currentTask
// still points at the last step tried, which the callers clear.
bool IGuideTaskList::StartFrom(int index) {
    for (int i = index; i >= 0 && i < static_cast<int>(sonTaskList.size()); ++i) {
        count = i + 1;
        currentTask = sonTaskList[static_cast<std::size_t>(i)].get();
        if (currentTask->OnEnter()) return true;
    }
    count = static_cast<int>(sonTaskList.size());
    return false;
}

void IGuideTaskList::StartTask(int index) {
    if (StartFrom(index)) return;
    // No step of the rest could start (logged): the line ends, or will as soon as it opens.
    if (curState == TaskState::OpenState) {
        currentTask = nullptr;
        OnEnd();
    } else {
        nothingStarted_ = true;
    }
}

void IGuideTaskList::CheckNextTask() {
    if (curState != TaskState::OpenState || !currentTask) return;
    const std::shared_ptr<IGuideTaskList> keep = shared_from_this();
    // With three steps, count is 1 after the first has started, so step 1 follows; once it reaches
    // 3 the line ends.
    if (count >= static_cast<int>(sonTaskList.size())) OnEnd();
    else StartTask(count);
}

void IGuideTaskList::OnEnd() { IGuideTaskManager::Instance().NextTask(); }

void IGuideTaskList::Clean() {
    currentTask = nullptr;
    curState = TaskState::CloseState;
    Unsubscribe();
}

// ---------------------------------------------------------------- trigger lines

void IGuideTriggerTaskList::SetTaskData(int id) {
    taskId = id;
    taskData = ConfigReader::GetITriggerGuideManagerInfo(id);
}

// Returns a position, not an id: for steps 11, 12 and 13 with only 11 triggered, the result is 1.
// A missing row also gives -1.
int IGuideTriggerTaskList::GetFirstNoTrigerTaskId() const {
    if (!taskData) return -1;
    const auto& guide = IGuideTaskManager::Instance();
    for (std::size_t i = 0; i < taskData->SonTaskList.size(); ++i)
        if (!guide.IsTaskTriggered(taskData->SonTaskList[i])) return static_cast<int>(i);
    return -1;
}

void IGuideTriggerTaskList::OnInterfaceTrigger(const CEvent&) {
    if (curState != TaskState::InActiveState) return;
    const std::shared_ptr<IGuideTaskList> keep = shared_from_this();
    const int index = GetFirstNoTrigerTaskId();
    nothingStarted_ = false;
    if (index < 0) {
        // Every step was shown before: nothing to show, and the line is done.
        curState = TaskState::OpenState;
        OnEnd();
        return;
    }
    count = index;
    StartTask(index);
    curState = TaskState::OpenState;
    EndIfNothingStarted();
}

void IGuideTriggerTaskList::StartTask(int index) {
    IGuideTaskList::StartTask(index);
    IGuideTask* step = currentTask;
    // The base call may have ended the line, leaving no current step, or only flagged a failed
    // start, leaving a step that never began; neither may be recorded as shown.
    if (!step || !step->IsListening()) return;
    // A trigger step shows its tips at once, without waiting for a window.
    IGuideTaskManager::Instance().SendTaskEffectShow(step->EndTaskEvent());
    // This record makes GetFirstNoTrigerTaskId pass over the step when it next looks for a
    // starting point.
    IGuideTaskManager::Instance().AddHasTriggerTask(step->taskId);
    CGLCtrl_GameLogic::Instance().EmsgTocsAskFinishUIGuideTask(2, taskId, 0);
}

void IGuideTriggerTaskList::OnEnd() {
    auto& guide = IGuideTaskManager::Instance();
    // RemoveTriggerTask may release the manager's hold on this line, and taskId is still read
    // after it.
    const std::shared_ptr<IGuideTaskList> keep = shared_from_this();
    Unsubscribe();
    guide.RemoveTriggerTask(this);
    guide.AddHasTriggerTask(taskId);
    CGLCtrl_GameLogic::Instance().EmsgTocsAskFinishUIGuideTask(2, taskId, 1);
}

}  // namespace Vantrel::GuideDate

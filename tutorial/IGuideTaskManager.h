#pragma once
// The lobby UI guide's driver. The server's guide message arms one line at a time (each
// waits for its trigger event, runs its steps and arms the next); once the line sequence is
// complete the trigger lines take over, each opened by its own trigger and run at most once.
// Windows answer the steps through the operations at the end (the step's start event carries
// its end event; the window answers on the end event with a "TaskState").
//
// One instance for the life of the process; log-out does not reset it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/EGameEvent.h"

namespace engine {
class GameObject;
}

namespace Vantrel::GuideDate {

class IGuideTaskList;

class IGuideTaskManager {
public:
    static IGuideTaskManager& Instance();
    ~IGuideTaskManager();

    // Sets the line-sequence flag when isLineTask, else the trigger lines' flag.
    void SetTaskIsFinish(bool isLineTask, bool isFinish);
    // Arms the line: it waits for its trigger (the line waiting before is dropped). A line
    // already waiting stays as it is; an id without a row arms nothing (logged).
    void SetTaskId(int taskId);
    // The line now running; the lines that waited beside it are dropped.
    void SetCurTask(IGuideTaskList* task);
    // The running line ended: arms the next one, or hands over to the trigger lines.
    void NextTask();
    // (Re)creates the trigger lines not yet finished.
    void StartTriggerTask();
    // The trigger steps and lines already shown, from a comma-separated id text.
    void SetHasTriggerTask(const std::string& taskId);
    void AddHasTriggerTask(int taskId);
    bool IsTaskTriggered(int id) const;
    void RemoveTriggerTask(IGuideTaskList* task);
    // Every frame: lets the running steps end by themselves where they may.
    void OnUpdate();
    // Destroys the guide layout; lines and steps keep their state.
    void ChangeScense();

    // A starting step broadcasts its start event with its end event.
    void SendTaskStart(EGameEvent gameEnd, EGameEvent gameStart);
    // A window's answer to a step's start event, which carries the step's end event.
    void AddTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back);
    // Removes it; nothing when the start event has no listener at all.
    void RemoveTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back);
    // The widgets the step ending on `gameEve` raises above the guide mask ("Mark").
    void SendTaskMarkObjList(EGameEvent gameEve, const std::vector<engine::GameObject*>& objList);
    // The step ending on `gameEve` may show its tips now.
    void SendTaskEffectShow(EGameEvent gameEve);
    // The player did the action of the step that ends on `gameEve`.
    void SendTaskEnd(EGameEvent gameEve);
    // Fires a trigger of the guide's lines: the same message as the end of a step.
    void SendTaskTrigger(EGameEvent gameEve) { SendTaskEnd(gameEve); }

    // Drops every line and record, as at start-up (tests).
    // Log-out: every line and trigger line goes with its subscriptions (a running step
    // lowers what it raised), and the progress of the next account starts from nothing.
    void Clear();
    void ClearForTesting() { Clear(); }

    static constexpr int startId = 10001;

    std::vector<std::shared_ptr<IGuideTaskList>> currentCheckTask;
    std::shared_ptr<IGuideTaskList> curTask;
    std::vector<std::shared_ptr<IGuideTaskList>> triggerTaskList;
    std::vector<int> triggerTaskIdList;
    bool lineTaskFinish = false;
    bool triggerTaskFinish = false;

private:
    IGuideTaskManager();
    Callback<> onSceneChange_{this, &IGuideTaskManager::ChangeScense};
};

}  // namespace Vantrel::GuideDate

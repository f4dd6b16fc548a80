#pragma once
// The lobby UI guide's driver: its line tasks (the main guide) and its trigger tasks, and
// the per-frame step that runs the current step of every running task list.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/EGameEvent.h"

namespace engine {
class GameObject;
}

namespace Vantrel::GuideDate {

class IGuideTaskManager {
public:
    static IGuideTaskManager& Instance();
    void OnUpdate() {}
    // Fires a trigger of the guide's lines: the same message as the end of a step.
    void SendTaskTrigger(EGameEvent gameEve) { SendTaskEnd(gameEve); }

    // Sets the line-task flag when isLineTask, else the trigger-task flag.
    void SetTaskIsFinish(bool isLineTask, bool isFinish);
    // Makes the task the current line task (unless it already is) and enters it.
    void SetTaskId(int taskId);
    // The trigger tasks already met, from a comma-separated id text (empty: none).
    void SetHasTriggerTask(const std::string& taskId);
    // Rebuilds the list of trigger tasks not yet met from the trigger-guide table.
    void StartTriggerTask();
    // Tells the guide that the user did the action of the step that ends on `gameEve`.
    void SendTaskEnd(EGameEvent gameEve);
    // The step ending on `gameEve` may show its tips now.
    void SendTaskEffectShow(EGameEvent gameEve);
    // The widgets the step ending on `gameEve` raises above the guide mask ("Mark").
    void SendTaskMarkObjList(EGameEvent gameEve, const std::vector<engine::GameObject*>& objList);
    // A window's answer to a step's start event, which carries the step's end event.
    void AddTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back);
    // Removes it; nothing when the start event has no listener at all.
    void RemoveTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back);

    bool lineTaskFinish = false;
    bool triggerTaskFinish = false;
    int currentLineTask = 0;
    std::vector<int> hasTriggerTasks;
    std::vector<int> runningTriggerTasks;
};

}  // namespace Vantrel::GuideDate

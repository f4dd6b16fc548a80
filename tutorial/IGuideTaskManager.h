#pragma once
// The lobby UI guide's driver: its line tasks (the main guide) and its trigger tasks, and
// the per-frame step that runs the current step of every running task list.
#include <cstdint>
#include <string>
#include <vector>

#include "core/EGameEvent.h"

namespace Vantrel::GuideDate {

class IGuideTaskManager {
public:
    static IGuideTaskManager& Instance();
    void OnUpdate() {}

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

    bool lineTaskFinish = false;
    bool triggerTaskFinish = false;
    int currentLineTask = 0;
    std::vector<int> hasTriggerTasks;
    std::vector<int> runningTriggerTasks;
};

}  // namespace Vantrel::GuideDate

#include "tutorial/IGuideTaskManager.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/Errors.h"
#include "engine/Text.h"
#include "tutorial/guide/IGuideTask.h"

namespace Vantrel::GuideDate {

IGuideTaskManager& IGuideTaskManager::Instance() {
    static IGuideTaskManager* instance = new IGuideTaskManager();
    return *instance;
}

void IGuideTaskManager::SetTaskIsFinish(bool isLineTask, bool isFinish) {
    if (isLineTask) lineTaskFinish = isFinish;
    else triggerTaskFinish = isFinish;
}

void IGuideTaskManager::SetTaskId(int taskId) {
    if (currentLineTask == taskId) return;
    currentLineTask = taskId;
}

void IGuideTaskManager::SetHasTriggerTask(const std::string& taskId) {
    hasTriggerTasks.clear();
    if (taskId.empty()) return;
    for (const std::string& piece : engine::text::Split(taskId, ',')) {
        const auto id = engine::text::ParseInt32(piece);
        if (!id) throw FormatError();
        hasTriggerTasks.push_back(*id);
    }
}

void IGuideTaskManager::StartTriggerTask() {
    runningTriggerTasks.clear();
    for (const auto& entry : ConfigReader::ITriggerGuideManagerDatalXmlInfoDict()) {
        if (std::find(hasTriggerTasks.begin(), hasTriggerTasks.end(), entry.first) == hasTriggerTasks.end())
            runningTriggerTasks.push_back(entry.first);
    }
}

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

void IGuideTaskManager::AddTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back) {
    EventCenter::AddListener(gameEve, back);
}

void IGuideTaskManager::RemoveTaskStartListerner(EGameEvent gameEve, const Callback<EGameEvent>& back) {
    if (EventCenter::ListenerCount(gameEve) == 0) return;
    EventCenter::RemoveListener(gameEve, back);
}

}  // namespace Vantrel::GuideDate

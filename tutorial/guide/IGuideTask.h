#pragma once
// One step of the lobby UI guide, run by its line. When it starts it listens on its end event
// and broadcasts its start event with that end event; the window of the step's screen then
// answers on the end event with a "TaskState": which widgets to raise above the guide mask
// (TaskMark, "Mark"), show the step's tips (TaskShow), or the player did the action (TaskEnd).
// Step 1004 adds a choice between being guided and skipping ahead to matchmaking.
#include <memory>
#include <vector>

#include "core/CEvent.h"
#include "core/Callback.h"
#include "core/EGameEvent.h"
#include "engine/Object.h"

class IGuideData;

namespace engine {
class GameObject;
}

namespace Vantrel::GuideDate {

class IGuideTaskList;
class IGuideTaskEffect;

class IGuideTask {
public:
    enum class TaskState { TaskMark = 0, TaskShow = 1, TaskEnd = 2 };
    enum class SelectPlayerType { Newer = 0, Old = 1 };

    static constexpr int newsGuideTaskId = 1004;

    IGuideTask(int id, IGuideTaskList* parent);
    // A step dropped while it runs stops listening and lowers what it raised.
    ~IGuideTask();
    IGuideTask(const IGuideTask&) = delete;
    IGuideTask& operator=(const IGuideTask&) = delete;

    // Starts the step. False, after a log line, when the step has no row: the line skips it.
    bool OnEnter();
    // The answers on the step's end event.
    void OnTrigger(const CEvent& eve);

    void SkipNewsGuideMark(const std::vector<engine::GameObject*>& objList);
    void SelectSkillNewsGuide(int ie, bool isPress);
    void DestroySkillNewsGuide();
    void SkipNewsGuideEnd();

    EGameEvent EndTaskEvent() const;
    EGameEvent StartTaskEvent() const;
    bool IsListening() const { return listening_; }

    int taskId = -1;
    IGuideTaskList* iParent = nullptr;
    const IGuideData* taskData = nullptr;
    std::unique_ptr<IGuideTaskEffect> effect;
    SelectPlayerType playeType = SelectPlayerType::Newer;
    engine::Ref<engine::GameObject> objSkipNewsGuide;

private:
    void StopListening();
    bool listening_ = false;
    EGameEvent listenedEnd_{};
    Callback<CEvent> onTrigger_{this, &IGuideTask::OnTrigger};
    Callback<int, bool> onChoice_{this, &IGuideTask::SelectSkillNewsGuide};
};

}  // namespace Vantrel::GuideDate

#pragma once
// A line of the lobby UI guide: an ordered list of steps opened by a trigger event on the
// bus. The line waits (InActiveState), runs its steps one after another once triggered
// (OpenState) and, at its end, lets the driver arm the line that follows; a line the driver
// drops goes to CloseState and no longer listens.
//
// A trigger line (IGuideTriggerTaskList) takes over once the line sequence is complete: it
// starts at its first step not yet shown, shows each step's tips at once, and records itself
// as finished at its end so that it never opens again.
#include <memory>
#include <vector>

#include "core/CEvent.h"
#include "core/Callback.h"
#include "tutorial/guide/IGuideTask.h"

class IGuideManagerData;

namespace Vantrel::GuideDate {

class IGuideTaskList : public std::enable_shared_from_this<IGuideTaskList> {
public:
    enum class TaskState { InActiveState = 0, OpenState = 1, CloseState = 2 };

    // Use Create: the row is read through the virtual slot once the object is complete.
    template <typename T = IGuideTaskList>
    static std::shared_ptr<T> Create(int id) {
        std::shared_ptr<T> line(new T());
        line->SetTaskData(id);
        return line;
    }
    virtual ~IGuideTaskList();
    IGuideTaskList(const IGuideTaskList&) = delete;
    IGuideTaskList& operator=(const IGuideTaskList&) = delete;

    // Subscribes to the trigger event and creates one step per id of the row.
    void OnEnter();
    void TriggerTask();
    // Starts the next step, or ends the line after its last one.
    void CheckNextTask();
    // Drops the line: it no longer reacts to its trigger.
    void Clean();

    virtual void OnEnd();
    virtual void SetTaskData(int id);
    virtual void OnInterfaceTrigger(const CEvent& eve);
    virtual void StartTask(int index);

    bool IsTriggerLine() const;
    bool HasRow() const { return taskData != nullptr; }

    int taskId = -1;
    const IGuideManagerData* taskData = nullptr;
    TaskState curState = TaskState::InActiveState;
    std::vector<std::unique_ptr<IGuideTask>> sonTaskList;
    IGuideTask* currentTask = nullptr;
    int count = 0;

protected:
    IGuideTaskList() = default;
    // Starts the step at `index` or, when it cannot start, the first one after it that can;
    // false when none is left.
    bool StartFrom(int index);
    // After a trigger opened the line: a line without a step that could start ends at once.
    void EndIfNothingStarted();
    void Unsubscribe();

    bool subscribed_ = false;
    int subscribedEvent_ = 0;
    bool nothingStarted_ = false;
    Callback<CEvent> onTrigger_{this, &IGuideTaskList::OnInterfaceTrigger};
};

class IGuideTriggerTaskList : public IGuideTaskList {
public:
    void OnEnd() override;
    void SetTaskData(int id) override;
    void OnInterfaceTrigger(const CEvent& eve) override;
    void StartTask(int index) override;
    // The index of the first step not yet shown, or -1.
    int GetFirstNoTrigerTaskId() const;

protected:
    friend class IGuideTaskList;
    IGuideTriggerTaskList() = default;
};

}  // namespace Vantrel::GuideDate

#pragma once
// One step of the lobby UI guide. The values of its "TaskState" parameter tell a window's
// answer apart: which widgets to raise, show the step's tips, or the user did the action.

namespace Vantrel::GuideDate {

class IGuideTask {
public:
    enum class TaskState { TaskMark = 0, TaskShow = 1, TaskEnd = 2 };
};

}  // namespace Vantrel::GuideDate

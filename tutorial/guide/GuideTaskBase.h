#pragma once
// The base of every guide step and advanced-guide trigger: its id and type, the object it
// works under, whether it is done, and a cool-down measured in real time since start-up.
#include "config/GuideTaskType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Vantrel::GuideDate {

class GuideTaskBase {
public:
    GuideTaskBase(int taskId, GuideTaskType type, engine::GameObject* parent)
        : mTaskId(taskId), taskType(type), mRoot(parent) {}
    virtual ~GuideTaskBase() = default;
    GuideTaskBase(const GuideTaskBase&) = delete;
    GuideTaskBase& operator=(const GuideTaskBase&) = delete;

    // Called once, right after construction.
    virtual void EnterTask() {}
    // Called every frame while the step runs; the base only ends a cool-down that has run out.
    virtual void ExcuseTask();
    // Reports the step done (eGameEvent_PlayChildTaskFinish with type and id), at most once.
    virtual void FinishTask();
    // The step is dismantled: marked done without an event.
    virtual void ClearTask() { isFinish = true; }

    bool IsFinish() const { return isFinish; }

    int mTaskId = 0;
    GuideTaskType taskType{};
    engine::Ref<engine::GameObject> mRoot;
    bool isFinish = false;
    bool mIsTaskCoolDown = false;
    float mTaskCDtime = 0;
    float mTaskTime = 0;
};

}  // namespace Vantrel::GuideDate

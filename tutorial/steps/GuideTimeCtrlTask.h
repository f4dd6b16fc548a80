#pragma once
// Guide steps of the tutorial battle that wait or ask: a wait in game time, and the
// requests that make the scene server send soldiers or heroes into the scripted battle.
#include "config/CTaskBase.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GuideDate {

// Finishes once `endtime` seconds of game time have passed since it was entered.
class GuideTimeCtrlTask : public GuideTaskBase {
public:
    GuideTimeCtrlTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    void EnterTask() override;
    void ExcuseTask() override;
    void ClearTask() override { isFinish = true; }

    const CTimeCtrlTask* timeTask = nullptr;
    float timeStart = 0;
};

// Asks the scene server for the row's soldiers; never finishes by itself.
class GuideSendNpcTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override { isFinish = true; }
};

// Asks the scene server for the row's heroes; never finishes by itself.
class GuideSendHeroTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override { isFinish = true; }
};

}  // namespace Vantrel::GuideDate

/*
 * Waits for game time to pass, or sends the scene server one request on each entry. The wait looks
 * its row up in the constructor, notes the start in EnterTask and compares in ExcuseTask.
 */
#include "tutorial/steps/GuideTimeCtrlTask.h"

#include <string>

#include "GCToSS.pb.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "engine/Time.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"

namespace Vantrel::GuideDate {

GuideTimeCtrlTask::GuideTimeCtrlTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), timeTask(ConfigReader::GetTimeCtrlTaskInfo(taskId)) {
    if (!timeTask) Debugger::LogError("GuideTimeCtrlTask cannot find the task id " + std::to_string(taskId));
}

void GuideTimeCtrlTask::EnterTask() { timeStart = engine::Time::time(); }

void GuideTimeCtrlTask::ExcuseTask() {
    // With a start at 10.0 and a TimeLimit of 3, 12.9 still waits and 13.0 finishes.
    if (timeTask && engine::Time::time() - timeStart >= timeTask->TimeLimit) FinishTask();
}

void GuideSendNpcTask::EnterTask() {
    Ctrl::GamePlayGuideCtrl::Instance().AskSSGuideStepComp(GCToSS::AskSSGuideStepComp::ebornsolder, mTaskId);
}

void GuideSendHeroTask::EnterTask() {
    Ctrl::GamePlayGuideCtrl::Instance().AskSSGuideStepComp(GCToSS::AskSSGuideStepComp::ebornhero, mTaskId);
}

}  // namespace Vantrel::GuideDate

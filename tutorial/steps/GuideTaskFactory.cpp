/*
 * Turns a step type into a new step object of the matching class, handed back as a shared pointer
 * to the base. The switch picks the class and the Make template does the building, so a new step
 * type needs its include and one case here. No step is entered here, but the constructors do run,
 * and some already read their row or create objects.
 */
#include "tutorial/steps/GuideTaskFactory.h"

#include "tutorial/steps/GuideCameraTask.h"
#include "tutorial/steps/GuideClickButtonTask.h"
#include "tutorial/steps/GuideFlashTask.h"
#include "tutorial/steps/GuideForceClick.h"
#include "tutorial/steps/GuideKillTask.h"
#include "tutorial/steps/GuidePathTask.h"
#include "tutorial/steps/GuideTimeCtrlTask.h"
#include "tutorial/steps/GuideTipTask.h"

namespace Vantrel::GuideDate {

namespace {
// T must derive from GuideTaskBase and take task id, type and parent in that order, which differs
// from the order of Make's own parameters.
template <typename T>
std::shared_ptr<GuideTaskBase> Make(GuideTaskType type, int taskId, engine::GameObject* root) {
    return std::make_shared<T>(taskId, type, root);
}
}  // namespace

std::shared_ptr<GuideTaskBase> CreateGuideTask(GuideTaskType type, int taskId, engine::GameObject* root) {
    using T = GuideTaskType;
    switch (type) {
        case T::PathTask: return Make<GuidePathTask>(type, taskId, root);
        case T::ClickButtonTask: return Make<GuideClickButtonTask>(type, taskId, root);
        case T::KillTask: return Make<GuideKillTask>(type, taskId, root);
        case T::TimeCtrlTask: return Make<GuideTimeCtrlTask>(type, taskId, root);
        case T::AbsorbTask: return Make<GuideAbsorbTask>(type, taskId, root);
        case T::ObjShowTask: return Make<GuideShowObjTask>(type, taskId, root);
        // This constructor already loads and places the effect, so the effect is there before
        // EnterTask.
        case T::RewardTipTask: return Make<GuideRewardTask>(type, taskId, root);
        case T::TipTask: return Make<GuideTipTask>(type, taskId, root);
        case T::VoiceTask: return Make<GuideVoiceTask>(type, taskId, root);
        case T::MoveCameraTask: return Make<GuideCameraTask>(type, taskId, root);
        case T::ObjFlashTask: return Make<GuideFlashTask>(type, taskId, root);
        case T::ObstructTask: return Make<GuideObstructTask>(type, taskId, root);
        case T::PopTipTask: return Make<GuidePopTipTask>(type, taskId, root);
        // Type and class names do not match word for word; this pair is the request for soldiers.
        case T::SenderSoldierTask: return Make<GuideSendNpcTask>(type, taskId, root);
        case T::SenderHeroTask: return Make<GuideSendHeroTask>(type, taskId, root);
        case T::ForceClickTask: return Make<GuideForceClick>(type, taskId, root);
        case T::ScreenClickTask: return Make<GuideScreenClickTask>(type, taskId, root);
        case T::KillHeroTask: return Make<GuideKillHeroTask>(type, taskId, root);
        case T::GetHeroTask: return Make<GuideGetHeroTask>(type, taskId, root);
        case T::GetGuideToAdGuide: return Make<GuideToAdGuideTask>(type, taskId, root);
        case T::GetRuneTask: return Make<GuideGetRuneTask>(type, taskId, root);
        case T::EquipRuneTask: return Make<GuideEquipRuneTask>(type, taskId, root);
        case T::LevelToBuyRunes: return Make<GuideLevelToBuyRuneTask>(type, taskId, root);
        // Callers must be ready for null, as a number cast to the enum can match no case.
        default: return nullptr;
    }
}

}  // namespace Vantrel::GuideDate

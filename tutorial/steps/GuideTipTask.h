/*
 * Declares five steps that share the base's enter, excuse and clear calls and differ in when they
 * take their data. Those with a row pointer set it in the constructor and may hold null, while the
 * title and the pop-up wait for EnterTask. Screen objects are held by engine::Ref, and title,
 * pop-up and reward add a destructor that removes theirs.
 */
#pragma once
// Guide steps that tell the player something: a title, a pop-up tip, a reward effect, a
// voice line, and a blocked area (which stays idle: nothing asks it to check a move).
#include <memory>
#include <optional>

#include "config/CTaskBase.h"
#include "config/GuideTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GameEntity {
class Iselfplayer;
}

namespace Vantrel::GuideDate {

class GuideTipTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideTipTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    engine::Ref<engine::GameObject> mObjTip;
};

class GuidePopTipTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuidePopTipTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    // Empty before EnterTask, after ClearTask and when the id has no row.
    std::optional<PopTipskInfo> PopTask;
    engine::Ref<engine::GameObject> mObjTip;
};

class GuideRewardTask : public GuideTaskBase {
public:
    GuideRewardTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    ~GuideRewardTask() override;
    void EnterTask() override {}
    void ExcuseTask() override {}
    void ClearTask() override;

    // Null when the id has no row; no effect is made then.
    const CRewardTask* rewardTask = nullptr;
    engine::Ref<engine::GameObject> objEffect;
};

class GuideVoiceTask : public GuideTaskBase {
public:
    GuideVoiceTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    // Null makes EnterTask do nothing.
    const CVoiceTask* voiceTask = nullptr;
};

class GuideObstructTask : public GuideTaskBase {
public:
    GuideObstructTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    void EnterTask() override {}
    void ExcuseTask() override {}
    void ClearTask() override;

    const CObstructTask* obsTask = nullptr;
    // Weak, so this step does not keep the player alive.
    std::weak_ptr<GameEntity::Iselfplayer> player;
    int times = 0;
    engine::Ref<engine::GameObject> objTip;
};

}  // namespace Vantrel::GuideDate

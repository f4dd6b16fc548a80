#pragma once
// The ten triggers of the advanced tips of the second tutorial battle. Each watches one
// situation (an event or, for the shop circle, the hero's position), and when it holds and
// the trigger is not resting, broadcasts eGameEvent_AdvancedGuideShowTip with its tip id and
// rests for its row's cool-down.
#include <cstdint>
#include <memory>

#include "battle/GameDefine.h"
#include "config/GuideTables.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::GuideDate {

class AdGuideTaskBase : public GuideTaskBase {
public:
    AdGuideTaskBase(int taskId, engine::GameObject* parent)
        : GuideTaskBase(taskId, static_cast<GuideTaskType>(taskId), parent) {}
    // Looks the row up, subscribes the trigger's event and takes the cool-down from the row.
    void EnterTask() override;
    // Drops the event subscription and marks the trigger finished.
    void ClearTask() override;

    // The tip fires when the trigger is not resting; true when it fired.
    bool Fire();

    const AdvancedGuideInfo* mGuideInfo = nullptr;

protected:
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    // The first entry of the row's EventValue1, when there is one.
    bool FirstValue(std::int32_t& out) const;

private:
    bool subscribed_ = false;
};

// 1001: the hero stood inside the shop circle and walked out of it.
class AdGuideBuyEquipTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void ExcuseTask() override;
    bool ToBuyEquip = true;
};

// 1002: CP gained.
class AdGuideGetCpTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent() { Fire(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// 1003: a building hit the local hero.
class AdGuideBeAttackByBuildTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent(std::uint64_t attacker, std::uint32_t effect, std::uint64_t target);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// 1004: the fury gauge is full.
class AdGuideFullAngryTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent(GameDefine::EFuryState state);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// 1005: a monster was absorbed.
class AdGuideAbsorbSuccessTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent(int) { Fire(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// 1006: the local hero came back to life.
class AdGuidePlayerRebornTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent() { Fire(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// 1007: the hero entered an own altar holding an absorbed monster.
class AdGuideEnterAltarTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent() { Fire(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// 1008 and 1009: the local hero reached the row's level.
class AdGuideLevelTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent(int level);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};
class AdGuideCheckSkillInfoTask : public AdGuideLevelTask {
public:
    using AdGuideLevelTask::AdGuideLevelTask;
};
class AdGuidePromptToAbsorbTask : public AdGuideLevelTask {
public:
    using AdGuideLevelTask::AdGuideLevelTask;
};

// 1010: a building of one of the row's types fell.
class AdGuideBornStrongSoldierTask : public AdGuideTaskBase {
public:
    using AdGuideTaskBase::AdGuideTaskBase;
    void OnEvent(std::shared_ptr<GameEntity::Ientity> building);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

// The trigger of a tip id 1001 to 1010; none for any other id.
std::unique_ptr<AdGuideTaskBase> MakeAdvancedGuideTask(int taskId, engine::GameObject* parent);

}  // namespace Vantrel::GuideDate

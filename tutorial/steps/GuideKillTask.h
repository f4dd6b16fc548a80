#pragma once
// Guide steps of the tutorial battle that wait for the scene server's notices: kills of an
// NPC type, kills of heroes, an absorbed monster, and a change of the hero's locked target.
#include <memory>
#include <optional>

#include "config/CTaskBase.h"
#include "config/GuideTables.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::GuideDate {

// Finishes after `times` kill notices of the row's NPC type.
class GuideKillTask : public GuideTaskBase {
public:
    GuideKillTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    ~GuideKillTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    const CKillTask* killTask = nullptr;
    int mKillCount = 0;

private:
    void OnKill(int npcType);
    bool subscribed_ = false;
};

// Finishes once `times` kill notices of NPC types the row lists have arrived.
class GuideKillHeroTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideKillHeroTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    std::optional<GuideKillHeroInfo> mKillHero;
    int mKillTimes = 0;

private:
    void OnKill(int npcType);
    bool subscribed_ = false;
};

// Finishes at the first absorb of a monster by the local hero.
class GuideAbsorbTask : public GuideTaskBase {
public:
    GuideAbsorbTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    ~GuideAbsorbTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    const CAbsorbTask* absorbTask = nullptr;

private:
    void OnAbsorb(int monsterType);
    bool subscribed_ = false;
};

// Finishes at the first change of the local hero's locked target, to a target or to none.
class GuideScreenClickTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideScreenClickTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

private:
    void OnLockTarget(std::shared_ptr<GameEntity::Ientity> target);
    bool subscribed_ = false;
};

}  // namespace Vantrel::GuideDate

#pragma once
// The local user's own hero: its skill ids by slot (with level upgrades), item slots and
// their cooldowns, absorbed monsters, the lock target with the automatic choice of the
// nearest enemy, the range circles, the low-HP warning and the local sounds.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "battle/Iplayer.h"
#include "core/Dictionary.h"
#include "engine/Assets.h"

namespace Vantrel::GameEntity {

class Iselfplayer : public Iplayer {
public:
    Iselfplayer(std::uint64_t sGUID, EntityCampType campType);
    ~Iselfplayer() override;

    static constexpr std::int32_t PerFuryValue = 120;
    static constexpr float duringTime = 1.0f;
    static constexpr float hpRate = 0.3f;
    static constexpr int SKILL_UPDATE_TOTAL_LEVEL = 3;
    static constexpr std::int32_t absSmallLevel = 3;
    static constexpr std::int32_t absBigLevel = 7;

    // Filled by the battle HUD and the tutorial; empty, the hero casts without a bar and
    // the tips stand still.
    // Shows the cast bar filling over `seconds`.
    static inline std::function<void(float seconds)> startCastBar;
    // Shows the bar of the return to base.
    static inline std::function<void()> startReturnBar;
    // Hides the cast bar.
    static inline std::function<void()> hideCastBar;
    // Advances the tips that watch the battle (a few times a second).
    static inline std::function<void()> tutorialTick;

    bool IsAbsobing = false;
    Dictionary<std::int32_t, std::int32_t> UserGameItems;
    Dictionary<std::int32_t, std::int32_t> UserGameItemsCount;
    Dictionary<std::int32_t, float> UserGameItemsCoolDown;
    // Monster config ids in soul slots 0 and 1 (0 = empty); none once the battle is over.
    std::optional<std::array<std::int32_t, 2>> AbsorbMonsterType;
    engine::Ref<engine::GameObject> objWarning;
    Dictionary<GameDefine::SkillType, std::int32_t> SkillIdDic;
    Dictionary<GameDefine::SkillType, std::int32_t> BaseSkillIdDic;
    bool AutoLockTarget = true;
    engine::Ref<engine::GameObject> CircleArea;
    engine::Ref<engine::GameObject> CircleGreen, CircleYellow, CircleRed;
    std::shared_ptr<engine::AudioClip> DeadAudioClip, WalkAudioClip, EnterAltarClip, RebornClip;

    // ---- overrides ----
    void OnUpdate() override;
    void OnReborn() override;
    void OnEntityPrepareAttack() override {}
    void OnEntityLeadSkill() override {}
    void OnEntitySkill() override {}
    void OnEnterMove() override;
    void OnExecuteForceMove() override;
    void OnEnterEntityAdMove() override {}
    void OnExecuteEntityAdMove() override;
    void OnEnterFree() override;
    void OnEntityExitPrepareSkill() override {}
    void OnEntityReleaseSkill() override;
    void InitWhenCreateModel() override;
    void OnEnterDead() override;
    void OnExecuteDead() override;
    void OnAttackEnd() override {}
    void OnSkillAnimationEnd() override {}
    void OnAttackAnimationEnd() override {}
    void SetMp(float value) override;
    void SetHp(float value) override;
    void SetHpMax(float value) override;
    void SetMpMax(float value) override;
    void SetLevel(std::int32_t level) override;
    void SetExp(float value) override;
    void OnSkillInfoChange(std::int32_t skillID, float time, float maxTime, std::int32_t slot) override;
    std::int32_t GetSkillIdBySkillType(GameDefine::SkillType type) override;
    void OnEnterSing() override;
    void OnExitSing() override;
    void SetSyncLockTarget(const std::shared_ptr<Ientity>& entity) override;
    void EntityMoveCheck() override {}
    void UpdateFuryEffect() override;
    void UpdateFuryValue() override;
    void SetFuryState(GameDefine::EFuryState state) override;
    void CleanWhenGameOver() override;

    // ---- skills ----
    void SetBaseSkillType(GameDefine::SkillType type, std::int32_t id);
    void SetSkillUpdate(GameDefine::SkillType type, std::int32_t level);
    void SetUpdateSkillId(std::int32_t level);
    void InitSkillDic(Dictionary<GameDefine::SkillType, std::int32_t>& dic);
    void CleanSkillDic(Dictionary<GameDefine::SkillType, std::int32_t>& dic) { dic.Clear(); }
    void SendPreparePlaySkill(GameDefine::SkillType type);

    // ---- souls ----
    void SendAbsortMonster();
    void CreateSoleSoldier();
    void SetAbsorbMonster(std::int32_t monsterID, std::int32_t slot);
    std::int32_t AbsorbSlot(int slot) const { return AbsorbMonsterType ? (*AbsorbMonsterType)[slot] : 0; }

    // ---- items ----
    void AddUserGameItems(std::int32_t slot, std::int32_t id, std::int32_t count, float remaining);
    void UpdateCoolDownGameItems();

    // ---- low-HP warning ----
    void AddRuinWarning();
    void RemoveRuinWarning();
    static void SendHpLessWarning(bool tag);

    // ---- circles ----
    void initAreaCircle();
    void RemoveAreaCircle();
    void UpdataRange();
    void OnFocusTargetChanged();
    void checkCircleRes();
    void setCircleEnable(engine::GameObject* circle, bool on);

    void OnGameOver(std::uint64_t guid);

private:
    void Subscribe();
    void Unsubscribe();
    bool rangeSubscribed_ = false;
    bool gameOverSubscribed_ = false;
};

}  // namespace Vantrel::GameEntity

#pragma once
// A hero, or a seat of the room before its hero appears. The same record lives from the
// seat list to the battle: it is kept by account id in `PlayerManager::AccountDic` and, once
// its hero appears, registered by object id in `EntityManager::AllEntitys` as well.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/Ientity.h"
#include "battle/PlayerBattleData.h"

namespace Vantrel::GameEntity {

class Iplayer : public Ientity {
public:
    Iplayer(std::uint64_t sGUID, EntityCampType campType);

    static constexpr bool MasterTag = true;
    static constexpr bool ReadyTag = true;
    // Seats from this one on watch the battle.
    static constexpr std::uint32_t GameLookTag = 7;

    engine::Ref<engine::GameObject> AbsorbEffect1, AbsorbEffect2;
    engine::Ref<engine::GameObject> AbsorbEffectDel1, AbsorbEffectDel2;
    engine::Ref<engine::GameObject> AbsorbProgressEffect;
    std::shared_ptr<Vantrel::GameData::PlayerBattleData> BattleData;
    std::uint64_t GameUserId = 0;
    std::string GameUserNick;
    std::weak_ptr<Ientity> SyncLockTarget;
    bool GameUserIsMaster = false;
    bool GameUserIsReady = false;
    std::uint32_t GameUserSeat = 0;
    std::int32_t GameHeadId = 0;
    GameDefine::ObPlayerOrPlayer ObType = GameDefine::ObPlayerOrPlayer::PlayerType;
    GameDefine::SITUATION StateSituation = GameDefine::SITUATION::DEUCE;
    GameDefine::EFuryState FuryState = GameDefine::EFuryState::eFuryNullState;
    std::int32_t FuryValue = 0;
    std::int32_t AccountGold = 0;
    float mDefaultHeight = 60;

    std::shared_ptr<Ientity> LockTarget() const { return SyncLockTarget.lock(); }

    // ---- overrides ----
    Iplayer* AsPlayer() override { return this; }
    void OnUpdate() override;
    void DoReborn() override;
    void OnEntityMoveSpeedChange(int value) override;
    void OnEntityPrepareAttack() override {}
    void OnEntityLeadSkill() override {}
    void OnEnterIdle() override;
    void OnExecuteMove() override;
    void OnExecuteFree() override;
    void InitWhenCreateModel() override;
    void OnCreateShadow() override;
    void DoEntityDead() override;
    std::int32_t GetSkillIdBySkillType(GameDefine::SkillType type) override;

    // ---- added virtual operations, in slot order ----
    virtual void SetSyncLockTarget(const std::shared_ptr<Ientity>& entity);
    virtual void EntityMoveCheck() {}
    virtual void UpdateFuryEffect();
    virtual void UpdateFuryValue() {}
    virtual void SetFuryState(GameDefine::EFuryState state);
    virtual void CleanWhenGameOver() {}

    // ---- seat operations ----
    void SetSeatPosInfo(std::uint32_t seat, bool ifMaster, bool ifReady, const std::string& userNick,
                        std::int32_t userHead, std::int32_t gold);
    void SetReconnectPlayerInfo(std::uint32_t seat, const std::string& nickName) {
        GameUserNick = nickName;
        GameUserSeat = seat;
    }
    void SetObjType(GameDefine::ObPlayerOrPlayer obType) { ObType = obType; }
    bool IsMaster() const { return GameUserIsMaster; }
    bool IsReady() const { return GameUserIsReady; }
    bool isGameLookViewer() const { return GameUserSeat > 6; }
    // Seats of the same parity play on the same side.
    bool IsSameCamp(const Iplayer& other) const { return GameUserSeat % 2 == other.GameUserSeat % 2; }
    using Ientity::IsSameCamp;

    // Building plates follow the lock: the old building target loses its plate, a new one
    // gets it.
    void DeltLockTargetXuetiao(const std::shared_ptr<Ientity>& target);
    // Tells the enemy heads that `player` came into or left range.
    static void AddOrDelEnemy(const std::shared_ptr<Iplayer>& player, bool add);

    void SetFuryValue(std::int32_t value);
    // Shows (or removes) the soul effect of an absorbed monster in `slot`.
    void SetAbsorbEffect(std::int32_t slot, bool isRemove);

    // The camera step of a hero followed by the camera.
    void OnCameraUpdatePosition();
    // Turns toward the state direction when the facing is more than 2 degrees off.
    void TurnAngle();
};

}  // namespace Vantrel::GameEntity

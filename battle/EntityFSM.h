#pragma once
// The per-entity state machine. Every battle object is in one of eleven states; a state is
// a stateless shared singleton and forwards its steps to virtual hooks of the entity, so
// heroes, the local hero and other objects act differently. Switching
// (`Ientity::OnFSMStateChange`):
//   1. the current state may refuse (`StateChange` answers true): nothing changes;
//   2. Dead to Dead is ignored; any other state is left and entered again;
//   3. the current state's Exit runs, the new state is stored (its name goes to the
//      model component's FSMStateName), `StrategyTick` = game time, the new Enter runs.
// Leaving Dead (whatever comes next) puts the model at the stored position and facing and
// runs the rebirth hook.
#include <string_view>

#include "engine/Math.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::FSM {

enum class FsmState {
    FSM_STATE_FREE = 0,
    FSM_STATE_RUN = 1,
    FSM_STATE_SING = 2,
    FSM_STATE_RELEASE = 3,
    FSM_STATE_LEADING = 4,
    FSM_STATE_LASTING = 5,
    FSM_STATE_DEAD = 6,
    FSM_STATE_ADMOVE = 7,
    FSM_STATE_FORCEMOVE = 8,
    FSM_STATE_RELIVE = 9,
    FSM_STATE_IDLE = 10,
};

std::string_view FsmStateName(FsmState s);

using Vantrel::GameEntity::Ientity;

class EntityFSM {
public:
    virtual ~EntityFSM() = default;
    void setCanNotStateChange(bool v) { CanNotStateChange_ = v; }
    bool CanNotStateChange() const { return CanNotStateChange_; }
    virtual FsmState State() const = 0;
    // Called after the entity switched to this state; `last` is always 0.
    virtual void Enter(Ientity& entity, float last) = 0;
    // Asked before leaving this state for `fsm`: true refuses.
    virtual bool StateChange(Ientity& /*entity*/, EntityFSM* /*fsm*/) { return CanNotStateChange_; }
    virtual void Execute(Ientity& entity) = 0;
    virtual void Exit(Ientity& entity) = 0;

private:
    // Belongs to the shared singleton: setting it would refuse the switch for every entity
    // in this state. Nothing sets it.
    bool CanNotStateChange_ = false;
};

#define VANTREL_FSM_STATE(Cls, Value)                                   \
    class Cls : public EntityFSM {                                      \
    public:                                                             \
        static Cls* Instance() {                                        \
            static Cls instance;                                        \
            return &instance;                                           \
        }                                                               \
        FsmState State() const override { return FsmState::Value; }     \
        void Enter(Ientity& entity, float last) override;               \
        void Execute(Ientity& entity) override;                         \
        void Exit(Ientity& entity) override;                            \
    };

VANTREL_FSM_STATE(EntityFreeFSM, FSM_STATE_FREE)
VANTREL_FSM_STATE(EntityRunFSM, FSM_STATE_RUN)
VANTREL_FSM_STATE(EntitySingFSM, FSM_STATE_SING)
VANTREL_FSM_STATE(EntityReleaseSkillFSM, FSM_STATE_RELEASE)
VANTREL_FSM_STATE(EntityLeadingFSM, FSM_STATE_LEADING)
VANTREL_FSM_STATE(EntityLastingFSM, FSM_STATE_LASTING)
VANTREL_FSM_STATE(EntityDeadFSM, FSM_STATE_DEAD)
VANTREL_FSM_STATE(PlayerAdMoveFSM, FSM_STATE_ADMOVE)
VANTREL_FSM_STATE(EntityForceMoveFSM, FSM_STATE_FORCEMOVE)
VANTREL_FSM_STATE(EntityReliveFSM, FSM_STATE_RELIVE)
VANTREL_FSM_STATE(EntityIdleFSM, FSM_STATE_IDLE)

#undef VANTREL_FSM_STATE

}  // namespace Vantrel::FSM

namespace Vantrel::GameEntity {

// The state timer, measured in game time from the entity's StrategyTick.
class EntityStrategyHelper {
public:
    static constexpr float MoveCheckBlockTick = 1.0f;
    static constexpr float IdleTimeTick = 10.0f;
    // True (and StrategyTick restarted) once `tick` seconds passed since StrategyTick.
    static bool IsTick(Ientity& self, float tick);
};

}  // namespace Vantrel::GameEntity

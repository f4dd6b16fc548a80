/*
 * Carries out the state switches of battle entities and passes each state's steps on to the
 * entity's hooks. A request goes through MaySwitchTo, which can turn it down without side effects,
 * and then SwitchTo, which leaves the old state, stores the new one, restarts the timer and
 * enters. The states hold no data about an entity; what differs between entities lives in the
 * entity, including StrategyTick, the one timer that IsTick reads and restarts.
 */
#include "battle/EntityFSM.h"

#include <string_view>

#include "battle/Entity.h"
#include "battle/Ientity.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Vantrel::FSM {

// The views point at string literals and so stay valid for good. A value outside the enum gives an
// empty name.
std::string_view FsmStateName(FsmState s) {
    switch (s) {
        case FsmState::FSM_STATE_FREE: return "FSM_STATE_FREE";
        case FsmState::FSM_STATE_RUN: return "FSM_STATE_RUN";
        case FsmState::FSM_STATE_SING: return "FSM_STATE_SING";
        case FsmState::FSM_STATE_RELEASE: return "FSM_STATE_RELEASE";
        case FsmState::FSM_STATE_LEADING: return "FSM_STATE_LEADING";
        case FsmState::FSM_STATE_LASTING: return "FSM_STATE_LASTING";
        case FsmState::FSM_STATE_DEAD: return "FSM_STATE_DEAD";
        case FsmState::FSM_STATE_ADMOVE: return "FSM_STATE_ADMOVE";
        case FsmState::FSM_STATE_FORCEMOVE: return "FSM_STATE_FORCEMOVE";
        case FsmState::FSM_STATE_RELIVE: return "FSM_STATE_RELIVE";
        case FsmState::FSM_STATE_IDLE: return "FSM_STATE_IDLE";
    }
    return "";
}

void EntityFreeFSM::Enter(Ientity& e, float) { e.OnEnterFree(); }
void EntityFreeFSM::Execute(Ientity& e) { e.OnExecuteFree(); }
void EntityFreeFSM::Exit(Ientity&) {}

void EntityRunFSM::Enter(Ientity& e, float) { e.OnEnterMove(); }
void EntityRunFSM::Execute(Ientity& e) { e.OnExecuteMove(); }
void EntityRunFSM::Exit(Ientity&) {}

void EntitySingFSM::Enter(Ientity& e, float) { e.OnEnterSing(); }
void EntitySingFSM::Execute(Ientity&) {}
void EntitySingFSM::Exit(Ientity& e) { e.OnExitSing(); }

void EntityReleaseSkillFSM::Enter(Ientity& e, float) { e.OnEntityReleaseSkill(); }
void EntityReleaseSkillFSM::Execute(Ientity&) {}
void EntityReleaseSkillFSM::Exit(Ientity&) {}

void EntityLeadingFSM::Enter(Ientity& e, float) { e.OnEntityLeadingSkill(); }
void EntityLeadingFSM::Execute(Ientity&) {}
void EntityLeadingFSM::Exit(Ientity&) {}

void EntityLastingFSM::Enter(Ientity& e, float) { e.OnEntityLastingSkill(); }
void EntityLastingFSM::Execute(Ientity&) {}
void EntityLastingFSM::Exit(Ientity&) {}

void EntityDeadFSM::Enter(Ientity& e, float) { e.OnEnterDead(); }
void EntityDeadFSM::Execute(Ientity& e) { e.OnExecuteDead(); }
// Runs while the entity still reports Dead: it reappears where the message that ended its
// death put it, then is reborn.
void EntityDeadFSM::Exit(Ientity& e) {
    if (engine::GameObject* go = e.realObject.get()) {
        engine::Transform* t = go->transform();
        t->setPosition(e.EntityFSMPosition);
        // A facing shorter than about 0.000001 has no usable direction, so the model keeps the
        // rotation it had.
        if (e.EntityFSMDirection.sqrMagnitude() > 1e-12f)
            t->setRotation(engine::Quaternion::LookRotation(e.EntityFSMDirection));
    }
    e.OnReborn();
}

void PlayerAdMoveFSM::Enter(Ientity& e, float) { e.OnEnterEntityAdMove(); }
void PlayerAdMoveFSM::Execute(Ientity& e) { e.OnExecuteEntityAdMove(); }
void PlayerAdMoveFSM::Exit(Ientity&) {}

void EntityForceMoveFSM::Enter(Ientity&, float) {}
void EntityForceMoveFSM::Execute(Ientity& e) { e.OnExecuteForceMove(); }
void EntityForceMoveFSM::Exit(Ientity&) {}

void EntityReliveFSM::Enter(Ientity& e, float) { e.OnEnterRelive(); }
void EntityReliveFSM::Execute(Ientity&) {}
void EntityReliveFSM::Exit(Ientity& e) { e.OnExitRelive(); }

void EntityIdleFSM::Enter(Ientity& e, float) { e.OnEnterIdle(); }
void EntityIdleFSM::Execute(Ientity& e) {
    // SwitchTo set StrategyTick on entry, so this counts from there: entered at 20.0, it stays at
    // 22.9 and goes to Free at 23.0. The switch, with Free's Enter, is complete before Execute
    // returns.
    if (Vantrel::GameEntity::EntityStrategyHelper::IsTick(e, 3)) e.OnFSMStateChange(EntityFreeFSM::Instance());
}
void EntityIdleFSM::Exit(Ientity&) {}

}  // namespace Vantrel::FSM

namespace Vantrel::GameEntity {

bool EntityStrategyHelper::IsTick(Ientity& self, float tick) {
    const float now = engine::Time::time();
    if (now - self.StrategyTick >= tick) {
        // Restarts from now, not from the moment the tick was due: with StrategyTick 10, tick 1
        // and now 11.3, the next one comes at 12.3. Each entity has one such timer, so two checks
        // in the same state would restart each other's count.
        self.StrategyTick = now;
        return true;
    }
    return false;
}

// An entity without a state yet may take any state but null. Comparing pointers is enough for the
// Dead test, because each state has a single shared instance.
bool Ientity::MaySwitchTo(Vantrel::FSM::EntityFSM* fsm) {
    if (!fsm) return false;
    if (FSM && FSM->StateChange(*this, fsm)) return false;
    return !(FSM == fsm && fsm->State() == Vantrel::FSM::FsmState::FSM_STATE_DEAD);
}

void Ientity::OnFSMStateChange(Vantrel::FSM::EntityFSM* fsm) {
    if (!MaySwitchTo(fsm)) return;
    // The record must outlive its own switch even if a hook unregisters it.
    auto keep = Self();
    SwitchTo(fsm);
}

// Spares taking another reference when the caller already holds this record; that holder must keep
// it until the call returns. A holder of some other record falls back to the overload above.
void Ientity::OnFSMStateChange(Vantrel::FSM::EntityFSM* fsm, const std::shared_ptr<Ientity>& holder) {
    if (holder.get() != this) return OnFSMStateChange(fsm);
    if (MaySwitchTo(fsm)) SwitchTo(fsm);
}

void Ientity::SwitchTo(Vantrel::FSM::EntityFSM* fsm) {
    // Exit runs while FSM still names the old state, which its hooks may read.
    if (FSM) FSM->Exit(*this);
    FSM = fsm;
    if (Entity* e = RealEntity.get()) {
        // A moving unit re-enters the state its model already names on every notice: the
        // name is copied only when it changes.
        const std::string_view name = Vantrel::FSM::FsmStateName(fsm->State());
        if (e->FSMStateName != name) e->FSMStateName.assign(name);
    }
    // Set before Enter, so time checks in the new state count from the switch.
    StrategyTick = engine::Time::time();
    // Comes last because the hook may switch again: nothing after it can then overwrite what the
    // inner switch stored.
    fsm->Enter(*this, 0);
}

}  // namespace Vantrel::GameEntity

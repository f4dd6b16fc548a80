// Movement hooks of the Free, Run, ForceMove and AdMove states, and the move-speed change:
// between server messages the server position is projected from the last state (real time
// since start-up) and the model moves toward it, snapping when it is too far off.
#include <cmath>

#include "battle/BattleUtil.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"
#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/GameMethod.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Vantrel::GameEntity {

using engine::Quaternion;
using engine::Vector3;

namespace {
// OnExecuteMove for non-heroes puts every walking step at this y, whatever height the server
// position has.
constexpr float kMapHeight = 60;
// Farther than this from the origin no map reaches: a projection past it is held there.
constexpr float kProjectionLimit = 100000;

// Leaves height out, so a difference in y between the server point and the model cannot trigger a
// snap.
float Horizontal(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Dropping y keeps a step along this direction from raising or lowering the model.
Vector3 FlatDirection(Vector3 from, Vector3 to) { return Vector3{to.x - from.x, 0, to.z - from.z}.normalized(); }

// Whether the turn from `from` to `to` is certainly at most 5 degrees, without the arc
// cosine (which most steps, keeping their heading, need not wait for): the cosine as
// Vector3::Angle takes it, above 5 degrees' by a few steps of rounding. Of the cosines above
// this bound, none gives an angle above 5 there.
bool TurnsLittle(Vector3 from, Vector3 to) {
    // The cosine of 5 degrees is about 0.9961947, so the bound lies just above it. Turns slightly
    // under 5 degrees may fail this test; they merely go on to the exact angle check in the
    // caller.
    constexpr float kAboveCosineOf5Degrees = 0.9961950f;
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return true;  // no direction: Angle says 0
    return engine::mathf::Clamp(Vector3::Dot(from, to) / denom, -1.0f, 1.0f) > kAboveCosineOf5Degrees;
}

// Turns part of the way, by `factor`. Callers pass a rate times the frame time: 3 at 0.02 s covers
// 0.06 of the remaining turn. A near-zero direction changes nothing.
void Blend(engine::Transform* t, Vector3 along, float factor) {
    if (along.sqrMagnitude() < 1e-12f) return;
    t->setRotation(Quaternion::Lerp(t->rotation(), Quaternion::LookRotation(along), factor));
}

void Look(engine::Transform* t, Vector3 along) {
    if (along.sqrMagnitude() > 1e-12f) t->setRotation(Quaternion::LookRotation(along));
}

// A coordinate past the map's reach held at its edge (a non-finite one at `fallback`);
// `held` says that one was.
float ClampCoord(float v, float fallback, bool& held) {
    // NaN fails this comparison too, so it reaches the finite test below and becomes the fallback.
    // A value of 120000 is held at 100000.
    if (std::fabs(v) <= kProjectionLimit) [[likely]]
        return v;
    held = true;
    if (!std::isfinite(v)) return fallback;
    return v > 0 ? kProjectionLimit : -kProjectionLimit;
}

// Out of line, so that the step it interrupts keeps its registers.
[[gnu::cold, gnu::noinline]] void ReportProjectionOutOfMap(std::uint64_t guid) {
    Debugger::LogError("movement projection out of the map: " + std::to_string(guid));
}

// The character mover's step, or a plain move for a model without one.
void MoveBy(Entity* body, engine::Transform* t, Vector3 delta) {
    // A character mover may end somewhere other than the requested point, so a caller that needs
    // the result must read the position again.
    if (engine::CharacterController* mover = body->Controller.get(); mover && mover->enabled())
        mover->Move(delta);
    else
        t->setPosition(t->position() + delta);
}
}  // namespace

// Projects the server position at `speed` from the last state message.
Vector3 Ientity::ProjectServerPosition(float speed) { return ProjectServerPosition(speed, RealNow()); }

// The distance grows from the last start point, not from the previous frame: at speed 4, half a
// second after fBeginTime, the result is 2 units along a unit server direction. Frame hitches
// therefore do not add up.
Vector3 Ientity::ProjectServerPosition(float speed, float now) {
    auto* sync = m_pcGOSSI.get();
    const float elapsed = now - sync->fBeginTime;
    Vector3 p = sync->sServerBeginPos + sync->sServerDir * (speed * elapsed);
    const Vector3 begin = sync->sServerBeginPos;
    bool clamped = false;
    // All three coordinates are clamped before the flag is tested. The start position supplies the
    // fallback for each non-finite coordinate.
    const Vector3 held{ClampCoord(p.x, begin.x, clamped), ClampCoord(p.y, begin.y, clamped),
                       ClampCoord(p.z, begin.z, clamped)};
    if (clamped) [[unlikely]] {
        // Logged once per excursion: the flag stays set while projections remain outside and is
        // cleared by the first one back inside.
        if (!projectionClamped_) ReportProjectionOutOfMap(GameObjGUID);
        projectionClamped_ = true;
    } else {
        projectionClamped_ = false;
    }
    // The stored position is used later, as the point an idle hero walks to and as the new start
    // when the speed changes.
    sync->sServerSyncPos = held;
    return held;
}

// ---------------------------------------------------------------- other objects

void Ientity::OnExecuteMove() {
    Entity* body = RealEntity.get();
    engine::Transform* t = ModelTransform();
    if (!body || !t || entityType == EntityType::Building) return;
    PlayAnimation("walk");
    auto* sync = m_pcGOSSI.get();
    const float now = RealNow();
    // The old time must be saved before it is overwritten, since the step below covers now - prev.
    // The update happens before the snap can return, so the frame after a snap does not count that
    // time twice.
    const float prev = sync->fLastSyncSecond;
    sync->fLastSyncSecond = now;
    const Vector3 target = ProjectServerPosition(sync->fServerSpeed, now);
    const Vector3 pos = t->position();
    // Too far off to walk back. The heading is stored along with the snap so that the next step
    // turns from the new direction rather than a stale one.
    if (Horizontal(target, pos) > 10) {
        t->setPosition(target);
        Look(t, EntityFSMDirection);
        sync->sLocalSyncDir = EntityFSMDirection;
        return;
    }
    // The model steers for a point 5 units ahead of the projected position. If it has run 2 units
    // past that position, the point is still 3 units in front, so it keeps going instead of
    // turning round.
    Vector3 ahead = target + sync->sServerDir * 5 - pos;
    ahead.y = 0;
    Vector3 s = ahead.normalized();
    if (!TurnsLittle(s, sync->sLocalSyncDir)) {
        const float angle = Vector3::Angle(s, sync->sLocalSyncDir);
        // The share of the turn taken grows with its size: a 20-degree turn takes 0.2 of the
        // difference in this step, and one of 100 degrees or more takes all of it.
        if (angle > 5) s = sync->sLocalSyncDir + (s - sync->sLocalSyncDir) * engine::mathf::Clamp01(angle / 100);
    }
    const Vector3 next = Vector3{pos.x, kMapHeight, pos.z} + s * (sync->fServerSpeed * (now - prev));
    if (!(next == Vector3::zero())) t->setPosition(next);
    sync->sLocalSyncDir = s;
    Blend(t, s, 3 * engine::Time::deltaTime());
}

void Ientity::OnEnterFree() {
    engine::Transform* t = ModelTransform();
    if (!RealEntity || !t) return;
    const Vector3 begin = m_pcGOSSI->sServerBeginPos;
    // Only a large gap is corrected on entry; a smaller one is left to OnExecuteFree, which walks
    // it off.
    if (Horizontal(begin, t->position()) > 10) {
        t->setPosition(begin);
        PlayAnimation("free");
        Look(t, EntityFSMDirection);
    }
}

void Ientity::OnExecuteFree() {
    engine::Transform* t = ModelTransform();
    if (!RealEntity || !t || entityType == EntityType::Building) return;
    const Vector3 begin = m_pcGOSSI->sServerBeginPos;
    const Vector3 pos = t->position();
    const float d = Horizontal(begin, pos);
    if (d > 10) {
        t->setPosition(begin);
        Look(t, m_pcGOSSI->sServerDir);
        PlayAnimation("free");
    } else if (d > 0.5f) {
        PlayAnimation("walk");
        // Capped at the remaining distance so that the model does not overshoot and walk back.
        // With 0.6 left, speed 5 and a 0.2 s frame, the step is 0.6 and not 1.
        const float step = std::fmin(d, m_pcGOSSI->fServerSpeed * engine::Time::deltaTime());
        t->setPosition(pos + FlatDirection(pos, begin) * step);
        Blend(t, EntityFSMDirection, 2 * engine::Time::deltaTime());
    } else {
        // Within half a unit the model counts as arrived and is not moved, which avoids jitter
        // around the point.
        PlayAnimation("free");
    }
}

void Ientity::OnExecuteForceMove() {
    engine::Transform* t = ModelTransform();
    if (!RealEntity || !t || entityType == EntityType::Building) return;
    if (const SkillMoveConfig* row = ConfigReader::GetSkillMoveConfig(EntitySkillModelId)) PlayAnimation(row->action);
    auto* sync = m_pcGOSSI.get();
    const Vector3 target = ProjectServerPosition(sync->fForceMoveSpeed);
    const Vector3 pos = t->position();
    // Height counts here, unlike in the walking hooks, and the heading below keeps its y, so a
    // forced move can lift or lower the model.
    const float d = Vector3::Distance(target, pos);
    if (d > 10) {
        t->setPosition(target);
        Look(t, EntityFSMDirection);
        sync->sLocalSyncDir = EntityFSMDirection;
        return;
    }
    // Close enough: the model waits until the projection has moved at least 1 unit away.
    if (d < 1) return;
    const Vector3 heading = (target - pos).normalized();
    t->setPosition(pos + heading * (sync->fForceMoveSpeed * engine::Time::deltaTime()));
    Blend(t, heading, 3 * engine::Time::deltaTime());
}

void Ientity::OnEntityMoveSpeedChange(int value) {
    auto* sync = m_pcGOSSI.get();
    // Projection restarts from the last projected point and the present time before the speed
    // changes. Otherwise the new speed would apply to the whole elapsed time: after 10 s, going
    // from 3 to 5 would jump the target from 30 to 50 units.
    sync->sServerBeginPos = sync->sServerSyncPos;
    sync->fBeginTime = RealNow();
    // The message carries hundredths: 350 becomes a speed of 3.5.
    EntityFSMMoveSpeed = sync->fServerSpeed = static_cast<float>(value) / 100;
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(NpcGUIDType);
    if (row && row->NpcMoveSpeed != 0) {
        // The animation rate is the ratio to the table speed times a scaling in thousandths: 700
        // against a table speed of 350 with scaling 1000 gives 2. A result of 0 is not applied, so
        // the previous rate stays.
        const float speed = static_cast<float>(value) / row->NpcMoveSpeed * row->n32BaseMoveSpeedScaling / 1000;
        if (speed != 0)
            if (Entity* body = RealEntity.get()) body->SetMoveAnimationSpd(speed);
    }
}

// ---------------------------------------------------------------- heroes

void Iplayer::OnEntityMoveSpeedChange(int value) {
    // The base call restarts the projection and sets the speed. It runs first, so the rate from
    // the hero table below replaces any it set from the NPC table.
    Ientity::OnEntityMoveSpeedChange(value);
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(NpcGUIDType);
    if (row && row->HeroMoveSpeed != 0) {
        const float speed = static_cast<float>(value) / row->HeroMoveSpeed * row->n32BaseMoveSpeedScaling / 1000;
        if (speed != 0)
            if (Entity* body = RealEntity.get()) body->SetMoveAnimationSpd(speed);
    }
}

void Iplayer::OnEnterIdle() {
    if (Entity* body = RealEntity.get()) body->PlayerIdleAnimation();
}

// A hero turns toward the direction of its state and walks straight at the projected position,
// without the lead point other objects use, and snaps already beyond 5 units.
void Iplayer::OnExecuteMove() {
    Entity* body = RealEntity.get();
    engine::Transform* t = ModelTransform();
    if (!body || !t || entityType == EntityType::Building) return;
    const float dt = engine::Time::deltaTime();
    Blend(t, EntityFSMDirection, 10 * dt);
    const Vector3 target = ProjectServerPosition(m_pcGOSSI->fServerSpeed);
    PlayAnimation("walk");
    const Vector3 pos = t->position();
    if (Horizontal(target, pos) > 5) {
        t->setPosition(target);
        OnCameraUpdatePosition();
        return;
    }
    MoveBy(body, t, FlatDirection(pos, target) * (EntityFSMMoveSpeed * dt));
    // Read again because the mover decides where the step really ends. Only the height is then
    // forced back to the hero's default, and the camera follows after that, so it sees the final
    // position.
    const Vector3 after = t->position();
    t->setPosition(Vector3{after.x, mDefaultHeight, after.z});
    OnCameraUpdatePosition();
    EntityMoveCheck();
}

// Compares with the last projected position. Under 0.5 units the hero rests, and once the idle
// tick fires it switches state; from 0.5 to 5 it walks there at 2 units per second; beyond that it
// is put at the server's start position.
void Iplayer::OnExecuteFree() {
    Entity* body = RealEntity.get();
    engine::Transform* t = ModelTransform();
    if (!body || !t || entityType == EntityType::Building) return;
    const Vector3 pos = t->position();
    const Vector3 sync = m_pcGOSSI->sServerSyncPos;
    const float d = Horizontal(sync, pos);
    if (d < 0.5f) {
        if (EntityStrategyHelper::IsTick(*this, EntityStrategyHelper::IdleTimeTick)) {
            // The switch ends this step at once, so the camera and turning code below does not run
            // for a state already left.
            OnFSMStateChange(Vantrel::FSM::EntityIdleFSM::Instance());
            return;
        }
        PlayAnimation("free");
    } else if (d > 5) {
        PlayAnimation("free");
        t->setPosition(m_pcGOSSI->sServerBeginPos);
    } else {
        PlayAnimation("walk");
        MoveBy(body, t, FlatDirection(pos, sync) * (2 * engine::Time::deltaTime()));
    }
    OnCameraUpdatePosition();
    TurnAngle();
}

void Iplayer::TurnAngle() {
    engine::Transform* t = ModelTransform();
    if (!t) return;
    // Differences of 2 degrees or less are left alone, so a resting hero is not rotated every
    // frame.
    if (Vector3::Angle(t->forward(), EntityFSMDirection) > 2) Blend(t, EntityFSMDirection, 5 * engine::Time::deltaTime());
}

void Iplayer::OnCameraUpdatePosition() {
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    Entity* body = RealEntity.get();
    engine::Transform* t = ModelTransform();
    // Every hero calls this, but the camera moves only for the one whose model it follows, and
    // only in the play state.
    if (!follow || !body || !t || follow->target.get() != t || !InPlayState()) return;
    const int cameraType = MapCameraType();
    engine::Transform* cam = follow->GetTransform();
    const Vector3 euler = cam->eulerAngles();
    float yaw = euler.y;
    // The two camps look from opposite sides, 180 degrees apart in both modes: 45 and -135 for
    // camera type 1, otherwise 0 and -180. Other camps keep the current yaw. Pitch is kept and
    // roll is set to 0.
    if (body->CampType == EntityCampType::CampTypeA) yaw = cameraType == 1 ? 45 : 0;
    else if (body->CampType == EntityCampType::CampTypeB) yaw = cameraType == 1 ? -135 : -180;
    cam->setEulerAngles(Vector3{euler.x, yaw, 0});
    follow->FixedUpdatePosition();
}

// ---------------------------------------------------------------- the local hero

void Iselfplayer::OnEnterMove() { Vantrel::AudioManager::Instance().PlayHeroAudio(WalkAudioClip); }

// Stops the walking sound that OnEnterMove started, after the inherited correction of the
// position.
void Iselfplayer::OnEnterFree() {
    Iplayer::OnEnterFree();
    Vantrel::AudioManager::Instance().StopHeroAudio();
}

void Iselfplayer::OnExecuteForceMove() {
    Entity* body = RealEntity.get();
    engine::Transform* t = ModelTransform();
    if (!body || !t) return;
    const float dt = engine::Time::deltaTime();
    Blend(t, EntityFSMDirection, 10 * dt);
    const Vector3 target = ProjectServerPosition(m_pcGOSSI->fForceMoveSpeed);
    if (const SkillMoveConfig* row = ConfigReader::GetSkillMoveConfig(EntitySkillModelId)) PlayAnimation(row->action);
    const Vector3 pos = t->position();
    // Beyond 10 units on the ground the hero returns to the start position of the movement, not to
    // the projected one; the next frames then move it toward the projection.
    if (Horizontal(target, pos) > 10) t->setPosition(m_pcGOSSI->sServerBeginPos);
    else MoveBy(body, t, FlatDirection(pos, target) * (m_pcGOSSI->fForceMoveSpeed * dt));
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) follow->FixedUpdatePosition();
}

// Only turns the model and plays the walk; the position is not changed here.
void Iselfplayer::OnExecuteEntityAdMove() {
    engine::Transform* t = ModelTransform();
    if (!RealEntity || !t) return;
    Blend(t, EntityFSMDirection, 10 * engine::Time::deltaTime());
    PlayAnimation("walk");
}

}  // namespace Vantrel::GameEntity

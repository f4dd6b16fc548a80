// Skill stages, death and rebirth hooks, knock-ups, the soul effects and fury of heroes.
#include <string>

#include "battle/BeatFlyMotion.h"
#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "battle/SmoothFollow.h"
#include "battle/VirtualStickUI.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace Vantrel::GameEntity {

using engine::Vector3;

namespace {
const std::string kSkill = GameDefine::GameConstDefine::LoadGameSkillEffectPath;
// EntitySkillID value that Iselfplayer::OnEntityReleaseSkill answers with the return bar, in place
// of the common release path.
constexpr std::int32_t kReturnToBase = 250101;

// Takes the object out of its parent before destroying it, so a later walk over the parent's
// children no longer meets it. The reference is emptied even if the object was already gone, which
// makes repeated calls harmless.
void DetachAndDestroy(engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* go = ref.get()) {
        go->transform()->SetParent(nullptr);
        engine::Destroy(go);
    }
    ref.reset();
}

// Null while there is no PlayerManager or no local player, so callers test the result before using
// it.
std::shared_ptr<Iselfplayer> LocalHero() {
    auto* players = PlayerManager::Instance;
    return players ? players->LocalPlayer : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- casting

void Ientity::OnEnterSing() { StartCasting(); }

// Returns true only when both the effect and the sound have started. On false the animation may
// already be playing and the effect may already be in the scene; OnExitSing still clears them up.
// Iselfplayer::OnEnterSing uses the result to decide on the cast bar.
bool Ientity::StartCasting() {
    const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(EntitySkillID);
    if (!row) return false;
    PlayAnimation(row->yAnimation);
    // singEffect can hold one object, so the effect of an earlier cast has to go before its
    // reference is overwritten.
    DetachAndDestroy(singEffect);
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(kSkill + "release/" + row->yEffect);
    if (!prefab || !prefab->root) return false;
    engine::GameObject* effect = engine::Instantiate(prefab->root.get());
    // Stored before the sound is tried, so that OnExitSing finds the effect even when one of the
    // later steps returns false.
    singEffect = effect;
    if (Entity* body = RealEntity.get(); body && body->objAttackPoint) {
        effect->transform()->SetParent(body->objAttackPoint.get());
        effect->transform()->setLocalPosition(Vector3::zero());
    }
    auto clip = engine::Resources::Load<engine::AudioClip>(std::string(GameDefine::GameConstDefine::LoadGameSoundPath) +
                                                           row->ySound);
    if (!clip) return false;
    auto& audio = Vantrel::AudioManager::Instance();
    engine::AudioSource* source = audio.PlayLongVoiceAudio(clip);
    if (!source) return false;
    SceneSoundManager::Instance().addSound(source, realObject.get());
    singSound = source;
    audio.ChangeAudioVolume(source, 1);
    return true;
}

// Undoes StartCasting. Either reference may be empty after a cast that started only in part, so
// each is handled by itself.
void Ientity::OnExitSing() {
    DetachAndDestroy(singEffect);
    if (engine::AudioSource* source = singSound.get()) source->Stop();
    singSound.reset();
}

void Iselfplayer::OnEnterSing() {
    // Without its casting effect or sound a cast only plays its animation: no bar either.
    if (!StartCasting()) return;
    if (const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(EntitySkillID))
        if (startCastBar) startCastBar(row->yTime);
}

// Calls hideCastBar even if OnEnterSing returned before it started a bar, so the callback has to
// cope with a bar that is not shown.
void Iselfplayer::OnExitSing() {
    Iplayer::OnExitSing();
    if (hideCastBar) hideCastBar();
}

// ---------------------------------------------------------------- release, leading, lasting

void Ientity::OnEntityReleaseSkill() {
    const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(EntitySkillID);
    if (!row) return;
    Entity* body = RealEntity.get();
    // An absorbing skill replaces the effect on the attack point and turns the entity, then
    // returns: it plays no release animation and no release sound.
    if (row->isAbsorb == 1) {
        if (body && body->objAttackPoint) {
            // The ids are gathered first and destroyed in a second loop, so the child list does
            // not change while it is being walked.
            std::vector<std::int64_t> ids;
            for (engine::Transform* child : body->objAttackPoint->children()) {
                const std::string& name = child->gameObject()->name();
                if (name.find(row->absorbRes) == std::string::npos) continue;
                const auto underscore = name.find('_');
                if (underscore == std::string::npos) continue;
                try {
                    // The id is the text after the first underscore: "fire_37" gives 37. Text that
                    // does not start with a number, or a number beyond 64 bits, makes stoll throw,
                    // and that child is skipped.
                    ids.push_back(std::stoll(name.substr(underscore + 1)));
                } catch (const std::exception&) {
                }
            }
            for (std::int64_t id : ids) Vantrel::Effect::EffectManager::Instance().DestroyEffect(id);
            Vantrel::Effect::EffectManager::Instance().CreateNormalEffect("effect/soul_act/" + row->absorbRes,
                                                                          body->objAttackPoint->gameObject());
        }
        LookAlong(EntityFSMDirection);
        return;
    }
    // A normal attack leaves the choice of animation to the body and requests no release sound
    // here.
    if (row->isNormalAttack == 1) {
        if (body) body->PlayeAttackAnimation();
    } else {
        PlayAnimation(row->rAnimation);
        if (body) {
            engine::Animation* anim = body->GetAnimation();
            engine::AnimationState* state = anim ? anim->GetState(row->rAnimation) : nullptr;
            // A looping clip has no end of its own and is left running. After a clip with another
            // wrap mode, "free" is requested so that the body does not stay in the last pose of
            // the skill.
            if (state && state->wrapMode != engine::WrapMode::Loop) body->CrossFadeSqu("free");
        }
        Vantrel::Effect::EffectManager::playSkillReleaseSound(Self(), EntitySkillID);
    }
    // Buildings keep the facing they were placed with.
    if (entityType != EntityType::Building) LookAlong(EntityFSMDirection);
}

// The return skill only starts its bar: the common path, with its animation, sound and turn, is
// left out.
void Iselfplayer::OnEntityReleaseSkill() {
    if (EntitySkillID == kReturnToBase) {
        if (startReturnBar) startReturnBar();
        return;
    }
    Iplayer::OnEntityReleaseSkill();
}

// Uses the same animation column as a release, but without the sound or the change to "free".
// OnEntityLastingSkill forwards here, so a change affects both stages.
void Ientity::OnEntityLeadingSkill() {
    const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(EntitySkillID);
    if (!row) return;
    PlayAnimation(row->rAnimation);
    if (entityType != EntityType::Building) LookAlong(EntityFSMDirection);
}

void Ientity::OnEntityLastingSkill() { OnEntityLeadingSkill(); }

// ---------------------------------------------------------------- death

void Ientity::OnEnterDead() {
    auto local = LocalHero();
    // Goes through the setter and does not just clear the field, so the ring, the plate and the
    // lock request follow. It has to come before the branch below that can delete this entity.
    if (local && local->LockTarget().get() == this) local->SetSyncLockTarget(nullptr);
    if (local && local->realObject && realObject) {
        const Vector3 a = realObject->transform()->position(), b = local->realObject->transform()->position();
        const float dx = a.x - b.x, dz = a.z - b.z;
        // Compares squares to avoid a root, and ignores height. An offset of 18 and 24 gives 324 +
        // 576 = 900, exactly the limit, so the sound still plays.
        if (dx * dx + dz * dz <= 30.0f * 30.0f) PlayDeadSound();
    }
    if (entityType != EntityType::Building || NPCCateChild == ENPCCateChild::eNPCChild_BUILD_Base) {
        DoEntityDead();
        if (Entity* body = RealEntity.get()) body->PlayerDeadAnimation();
    } else {
        // Keeps this entity alive across HandleDelectEntity, which could otherwise give up the
        // last reference while this method is still running. The broadcast needs it too.
        auto self = Self();
        bool homeBase = false;
        // A building listed in homeBaseList skips the block below and stays registered, but the
        // broadcast after it still goes out.
        for (const auto& base : EntityManager::homeBaseList) homeBase = homeBase || base.get() == this;
        if (!homeBase) {
            GameDefine::GameMethod::SetLoadJianTaBaoZha(*this, true);
            if (EntityManager::HandleDelectEntity(GameObjGUID) != 0)
                Debugger::LogError("OnEnterDead HandleDelectEntity:" + std::to_string(GameObjGUID) + "failed");
        }
        // Only towers and other non-base buildings announce their fall; a base plays its death.
        EventCenter::Broadcast<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_NotifyBuildingDes, self);
    }
}

void Ientity::DoEntityDead() {
    HideXueTiao();
    if (Entity* body = RealEntity.get()) body->OnDestroyCollider();
}

// Switches the character controller off and does not remove a collider as the base form does,
// because DoReborn has to switch it on again.
void Iplayer::DoEntityDead() {
    HideXueTiao();
    if (Entity* body = RealEntity.get())
        if (engine::CharacterController* mover = body->Controller.get(); mover && mover->enabled()) mover->setEnabled(false);
}

// Replaces the common death steps and does not call Ientity::OnEnterDead, so the distance test for
// the sound does not apply: the local hero plays its own DeadAudioClip.
void Iselfplayer::OnEnterDead() {
    VirtualStickUI::SetUsable(false);
    if (CameraGray* gray = GameDefine::GameMethod::GetCameraGray()) {
        gray->setEnabled(true);
        gray->texFactor = 0;
        // Start time of the grey fade, read by OnExecuteDead. It is set only when the camera has
        // the effect, and OnExecuteDead returns early in the same case.
        StrategyTick = engine::Time::time();
    }
    SetSyncLockTarget(nullptr);
    if (Entity* body = RealEntity.get()) body->PlayerDeadAnimation();
    Vantrel::AudioManager::Instance().PlayEffectAudio(DeadAudioClip);
    RemoveRuinWarning();
    Vantrel::AudioManager::Instance().StopHeroAudio();
    // The qualified call picks the Iplayer form directly: plate hidden, controller off.
    Iplayer::DoEntityDead();
}

void Iselfplayer::OnExecuteDead() {
    CameraGray* gray = GameDefine::GameMethod::GetCameraGray();
    if (!gray || !gray->enabled()) return;
    const float t = engine::Time::time() - StrategyTick;
    // Rises in a straight line: 0.75 s after death the factor is 0.5. Past 1.5 s nothing is
    // written, so the last value stays until OnReborn disables the effect.
    if (t <= 1.5f) gray->texFactor = t / 1.5f;
}

// ---------------------------------------------------------------- rebirth

void Ientity::OnReborn() { DoReborn(); }

void Ientity::DoReborn() {}

// Counterpart of DoEntityDead: the controller comes back on and the plate is shown again. Without
// a body only the plate step is left.
void Iplayer::DoReborn() {
    Entity* body = RealEntity.get();
    if (body)
        if (engine::CharacterController* mover = body->Controller.get(); mover && !mover->enabled()) mover->setEnabled(true);
    // Only the local hero may take the camera; the rebirth of another hero must not move the view.
    if (dynamic_cast<Iselfplayer*>(this) && body)
        if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) follow->target = body->GetTransform();
    if (body && body->objAttackPoint)
        Vantrel::Effect::EffectManager::Instance().CreateNormalEffect("effect/other/fuhuo", body->objAttackPoint->gameObject());
    ShowXueTiao();
}

// Reverts what OnEnterDead changed. DoReborn comes first, so the controller is enabled before the
// stick accepts input again.
void Iselfplayer::OnReborn() {
    DoReborn();
    if (CameraGray* gray = GameDefine::GameMethod::GetCameraGray()) gray->setEnabled(false);
    VirtualStickUI::SetUsable(true);
    Vantrel::AudioManager::Instance().PlayEffectAudio(RebornClip);
    Vantrel::MsgInfoManager::Instance().SetAudioPlay(GameObjGUID, Vantrel::MsgInfoManager::AudioPlayType::FuhuoAudio);
    EventCenter::Broadcast(EGameEvent::eGameEvent_Reborn);
}

void Ientity::OnEnterRelive() {
    if (!RealEntity) return;
    PlayAnimation("death");
    HideXueTiao();
}

void Ientity::OnExitRelive() { ShowXueTiao(); }

// ---------------------------------------------------------------- knock-ups

void Ientity::OnBeatFly(std::uint32_t buffId, const std::string& action, float raiseSpeed, float raiseAccSpeed,
                        float fallSpeed, float fallAccSpeed, float stayTime, std::int32_t canRecover) {
    engine::GameObject* model = realObject.get();
    if (!model) return;
    auto* motion = model->GetComponent<BeatFlyMotion>();
    // One motion component per model: it is added at the first knock-up and reused by later ones.
    if (!motion) motion = model->AddComponent<BeatFlyMotion>();
    motion->BeatFly(buffId, action, raiseSpeed, raiseAccSpeed, fallSpeed, fallAccSpeed, stayTime, canRecover);
}

void Ientity::BeatFlyFallDown(std::uint32_t buffID) {
    engine::GameObject* model = realObject.get();
    auto* motion = model ? model->GetComponent<BeatFlyMotion>() : nullptr;
    // Only a buff whose id matches the motion's may end it. If buff 5 ends while the motion
    // carries buff 8, the motion goes on.
    if (motion && motion->mBuffId == buffID) motion->FallNow();
}

// ---------------------------------------------------------------- souls

void Iplayer::SetAbsorbEffect(std::int32_t slot, bool isRemove) {
    Entity* body = RealEntity.get();
    engine::GameObject* point = body && body->objAttackPoint ? body->objAttackPoint->gameObject() : nullptr;
    auto& effects = Vantrel::Effect::EffectManager::Instance();
    if (!isRemove) {
        engine::Ref<engine::GameObject>& field = slot == 0 ? AbsorbEffect1 : AbsorbEffect2;
        auto effect = effects.CreateNormalEffect(slot == 0 ? "effect/other/soul_01" : "effect/other/soul_02", point);
        // Checked before the old soul is touched, so a failed creation leaves the present effect
        // in place.
        if (!effect || !effect->obj) return;
        // The comparison matters if the manager hands back the object already held: destroying it
        // would leave the field pointing at a dead effect.
        if (engine::GameObject* old = field.get(); old && old != effect->obj.get()) engine::Destroy(old);
        field = effect->obj.get();
        // Gives the second soul the present angles of the first soul's first child, so both start
        // aligned. The child count is tested because GetChild(0) needs a child.
        if (slot != 0 && AbsorbEffect1 && AbsorbEffect2 && AbsorbEffect1->transform()->childCount() > 0)
            AbsorbEffect2->transform()->setLocalEulerAngles(AbsorbEffect1->transform()->GetChild(0)->localEulerAngles());
        return;
    }
    if (slot != 0 && slot != 1) return;
    engine::Ref<engine::GameObject>& soul = slot == 0 ? AbsorbEffect1 : AbsorbEffect2;
    engine::Ref<engine::GameObject>& removal = slot == 0 ? AbsorbEffectDel1 : AbsorbEffectDel2;
    const std::string path = slot == 0 ? "effect/other/soul_01_delete" : "effect/other/soul_02_delete";
    // Removing from an empty slot ends here, so no removal effect plays for a soul that was not
    // shown.
    if (!soul) return;
    DetachAndDestroy(removal);
    if (!LocalHero()) return;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
    if (!prefab || !prefab->root) {
        Debugger::LogError("Res Not Found:" + path);
    } else {
        engine::GameObject* go = engine::Instantiate(prefab->root.get());
        // Reads the soul's position, so the soul may be destroyed only after this. If the prefab
        // is not found, that is logged and the soul is still removed.
        go->transform()->setPosition(soul->transform()->position());
        removal = go;
    }
    DetachAndDestroy(soul);
}

}  // namespace Vantrel::GameEntity

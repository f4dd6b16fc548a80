// What the scene server decides about skills: the four skill stages, the skill models a
// skill emits (projectiles, hits, areas, channelled effects, summons, buffs), cooldowns,
// passive skills, absorbing a monster's soul, fury, blast numbers and monster birth sounds.
//
// Most skill-model notices are routines: the first step decodes and computes inside the
// dispatch, the effect is made on the next frame, after that frame's updates (and its
// message dispatch). Each routine keeps its own copy of the decoded message across the wait.
#include <string>

#include "GSToGC.pb.h"
#include "battle/AbsorbEffect.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/FlyEffect.h"
#include "battle/SceneSoundManager.h"
#include "config/ConfigReader.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/ResourcesManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "game/handlers/BattleHandlerSupport.h"
#include "hud/CrticalStrikeManager.h"
#include "hud/PlayerSkillData.h"
#include "hud/ProgressBarInterface.h"
#include "net/CGLCtrl_GameLogic.h"

using namespace Vantrel::Network::BattleHandlers;
using Vantrel::Effect::EffectManager;
using Vantrel::GameData::PlayerSkillData;
namespace FSM = Vantrel::FSM;

namespace {

// Null when the entity has no model or the model has no attack point. The object remains the
// model's, so the pointer is for immediate use and not for keeping.
engine::GameObject* AttackPointObject(const Ientity& entity) {
    Entity* model = entity.RealEntity.get();
    return model && model->objAttackPoint ? model->objAttackPoint->gameObject() : nullptr;
}

// A clip by its path, or none when the path names no audio clip.
std::shared_ptr<engine::AudioClip> SoundFile(const std::string& name) {
    // The name is appended to the path constant as it stands, so the constant has to bring its own
    // separator.
    return LoadClip(std::string(GameDefine::GameConstDefine::LoadGameSoundPath) + name);
}

// A sound played with the effect it belongs to, fading with the effect's distance.
void PlayWithEffect(const std::string& sound, const std::shared_ptr<Vantrel::Effect::IEffect>& effect) {
    // The sound plays even without an effect. What is skipped then is the link to the effect's
    // object, from which its distance is taken.
    engine::AudioSource* source = Vantrel::AudioManager::Instance().PlayEffectAudio(SoundFile(sound));
    if (effect && effect->obj) SceneSoundManager::Instance().addSound(source, effect->obj.get());
}

// Expects the guid of a battle object, not that of an account. False as long as there is no local
// hero.
bool IsLocalHero(std::uint64_t id) {
    std::shared_ptr<Iselfplayer> self = LocalPlayer();
    return self && self->GameObjGUID == id;
}

// One skill stage: the entity's skill data, then the stage's state.
template <class M>
int SkillStage(CGLCtrl_GameLogic& ctrl, const M& msg, FSM::EntityFSM* state) {
    // The four stage messages are unrelated types with the same field names, so a template serves
    // them all and the state passed in is the one difference. A new stage message needs the same
    // fields to fit.
    const engine::Vector3 pos = ctrl.ConvertPosToVector3(Optional(msg.has_pos(), msg.pos()));
    const engine::Vector3 dir = CGLCtrl_GameLogic::ConvertDirToVector3(Optional(msg.has_dir(), msg.dir()));
    // The two lookups are treated differently: a missing target is passed on as null, while a
    // missing caster ends the stage.
    std::shared_ptr<Ientity> target = FindEntity(msg.targuid());
    std::shared_ptr<Ientity> entity = FindEntity(msg.objguid());
    if (!entity) return 0;
    // Just x and z come from the server; the height is ModelHeight's answer for this entity and
    // the map height. The direction loses its y part below, so the caster turns in the ground
    // plane and does not tilt.
    const engine::Vector3 at(pos.x, ModelHeight(*entity, ctrl.g_MapHeight), pos.z);
    entity->EntityFSMChangeDataOnPrepareSkill(at, engine::Vector3(dir.x, 0, dir.z), msg.skillid(), target, 0);
    // Comes after the skill data, because the stage's state starts from the place, skill and
    // target stored there.
    entity->OnFSMStateChange(state);
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- skill stages

int CGLCtrl_GameLogic::OnNetMsg_NotifyPrepareSkill(const GSToGC::PrepareSkillState& msg) {
    const GSToGC::PrepareSkillState* pMsg = &msg;
    return SkillStage(*this, *pMsg, FSM::EntitySingFSM::Instance());
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyReleaseSkill(const GSToGC::ReleasingSkillState& msg) {
    const GSToGC::ReleasingSkillState* pMsg = &msg;
    return SkillStage(*this, *pMsg, FSM::EntityReleaseSkillFSM::Instance());
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyLeadingSkill(const GSToGC::UsingSkillState& msg) {
    const GSToGC::UsingSkillState* pMsg = &msg;
    // The leading stage travels as a UsingSkillState message, so the state chosen here tells the
    // stage more reliably than the message's name.
    return SkillStage(*this, *pMsg, FSM::EntityLeadingFSM::Instance());
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyLastingSkill(const GSToGC::LastingSkillState& msg) {
    const GSToGC::LastingSkillState* pMsg = &msg;
    return SkillStage(*this, *pMsg, FSM::EntityLastingFSM::Instance());
}

// ---------------------------------------------------------------- skill models, next frame

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelEmitCoroutine(GSToGC::EmitSkill msg) {
    // Converted before the wait, so both values belong to the moment the message arrived. Caster
    // and target travel on as plain guids and are left for the effect manager to resolve when the
    // effect is made.
    const engine::Vector3 pos = ConvertPosToVector3(Optional(msg.has_tarpos(), msg.tarpos()));
    const engine::Vector3 dir = ConvertDirToVector3(Optional(msg.has_dir(), msg.dir()));
    engine::WaitForNextFrame nextFrame;
    // What follows runs a frame later, outside the dispatch. An entity looked up above this point
    // could have left the battle by then, so a lookup belongs below it.
    co_await nextFrame;
    EffectManager::Instance().CreateFlyEffect(msg.guid(), msg.targuid(), msg.effectid(),
                                              static_cast<std::uint32_t>(msg.uniqueid()), pos, dir, msg.ifabsorbskill());
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelHitTargetCoroutine(GSToGC::HitTar msg) {
    // The hit is announced at once, inside the dispatch, while its effect waits a frame. Listeners
    // therefore cannot expect the effect to exist yet.
    EventCenter::Broadcast<std::uint64_t, std::uint32_t, std::uint64_t>(EGameEvent::eGameEvent_BroadcastBeAtk,
                                                                        msg.guid(), msg.effectid(), msg.targuid());
    engine::WaitForNextFrame nextFrame;
    co_await nextFrame;
    EffectManager::Instance().CreateBeAttackEffect(msg.guid(), msg.targuid(), msg.effectid());
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelRangeCoroutine(GSToGC::RangeEffect msg) {
    const engine::Vector3 pos = ConvertPosToVector3(Optional(msg.has_pos(), msg.pos()));
    const engine::Vector3 dir = ConvertDirToVector3(Optional(msg.has_dir(), msg.dir()));
    engine::WaitForNextFrame nextFrame;
    co_await nextFrame;
    // The unique id is the key under which the range end handler later destroys this effect.
    EffectManager::Instance().CreateAreaEffect(msg.guid(), msg.effectid(), msg.uniqueid(), dir, pos);
}

engine::Routine CGLCtrl_GameLogic::SkillModelLeadingCoroutine(GSToGC::NotifySkillModelLeading msg) {
    engine::WaitForNextFrame nextFrame;
    co_await nextFrame;
    // Looked up after the wait, since the entity may have gone in the meantime; the routine then
    // ends without making anything.
    std::shared_ptr<Ientity> entity = FindEntity(msg.guid());
    const SkillLeadingonfig* row = ConfigReader::GetSkillLeadingConfig(msg.effectid());
    if (!entity || !row) co_return;
    auto& effects = EffectManager::Instance();
    // State 0 starts the channel and any other value ends it. Ending removes the effect by its
    // unique id and hides the bar if the channel was the local hero's own.
    if (msg.state() != 0) {
        effects.DestroyEffect(static_cast<std::int64_t>(msg.uniqueid()));
        if (IsLocalHero(msg.guid())) ProgressBarInterface::hideProgressBar();
        co_return;
    }
    // A channel already shown under its id is not made twice; the bar still starts.
    if (!effects.IsValid(msg.uniqueid()))
        effects.CreateLeadingEffect(msg.guid(), msg.effectid(), static_cast<std::uint32_t>(msg.uniqueid()));
    // The bar's length comes from the table row, not from the message, and is shown for the local
    // hero alone.
    if (IsLocalHero(msg.guid())) ProgressBarInterface::startProgressBar(row->time);
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelSummonEffectCoroutine(GSToGC::SummonEffect msg) {
    engine::WaitForNextFrame nextFrame;
    co_await nextFrame;
    std::shared_ptr<Ientity> entity = FindEntity(msg.guid());
    const SkillSummonConfig* row = ConfigReader::GetSkillSummonConfig(static_cast<std::int32_t>(msg.effectid()));
    if (!entity || !row) co_return;
    // Copied because the routine waits once more before it uses the name; the copy does not depend
    // on the borrowed row still being there.
    const std::string sound = row->sound;
    // The shared pointer holds the effect across the second wait. It may also be null, which
    // PlayWithEffect accepts.
    std::shared_ptr<Vantrel::Effect::IEffect> effect =
        EffectManager::Instance().CreateNormalEffect(SkillEffect(row->effect), PointObject(*entity));
    engine::WaitForNextFrame soundFrame;
    // The sound follows its effect by one frame, so it starts two frames after the message.
    co_await soundFrame;
    PlayWithEffect(sound, effect);
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelBufCoroutine(GSToGC::BuffEffect msg) {
    engine::WaitForNextFrame nextFrame;
    co_await nextFrame;
    std::shared_ptr<Ientity> target = FindEntity(msg.targuid());
    // State 1 takes the buff away, state 0 adds it, and other values do nothing. Buff and effect
    // share one unique id, so both managers have to be told together, or one would keep what the
    // other has dropped.
    if (msg.state() == 1) {
        Vantrel::Skill::BuffManager::Instance().RemoveBuff(msg.uniqueid());
        EffectManager::Instance().DestroyEffect(static_cast<std::int64_t>(msg.uniqueid()));
    } else if (msg.state() == 0) {
        // A missing row is just logged; the buff is added all the same.
        if (!ConfigReader::GetBuffInfo(msg.effectid())) Debugger::Log("BuffEffect: no buff row " + std::to_string(msg.effectid()));
        // The time arrives in milliseconds and is kept in seconds: 2500 becomes 2.5.
        Vantrel::Skill::BuffManager::Instance().AddBuff(msg.uniqueid(), msg.effectid(),
                                                        static_cast<float>(msg.time()) / 1000.0f, target);
        EffectManager::Instance().CreateBuffEffect(target, msg.effectid(), msg.uniqueid());
    }
}

// ---------------------------------------------------------------- skill models, at once

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelEmitDestroy(const GSToGC::DestroyEmitEffect& msg) {
    const GSToGC::DestroyEmitEffect* pMsg = &msg;
    auto& effects = EffectManager::Instance();
    std::shared_ptr<Vantrel::Effect::IEffect> effect = effects.GetEffect(pMsg->uniqueid());
    // An id without an effect needs no work, for example when the projectile has already been
    // destroyed.
    if (!effect) return 0;
    // The type is tested before the cast, so other kinds of effect go straight to their
    // destruction below.
    if (effect->mType == Vantrel::Effect::IEffect::ESkillEffectType::eET_FlyEffect) {
        auto fly = std::dynamic_pointer_cast<Vantrel::Effect::FlyEffect>(effect);
        // A dragging projectile pulls its ribbons back and ends by itself.
        if (fly && fly->emitType == 8) {
            // The early return matters: falling through would destroy the projectile before its
            // ribbons are back.
            fly->DragRibbonBack();
            return 0;
        }
    }
    effects.DestroyEffect(effect);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelEmitTurn(const GSToGC::NotifySkillModelEmitTurn& msg) {
    const GSToGC::NotifySkillModelEmitTurn* pMsg = &msg;
    // The cast yields null for a missing effect as well as for one that is no projectile, so a
    // single test covers both.
    auto fly = std::dynamic_pointer_cast<Vantrel::Effect::FlyEffect>(EffectManager::Instance().GetEffect(pMsg->progectid()));
    if (fly) fly->isTurn = true;
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelRangeEnd(const GSToGC::RangeEffectEnd& msg) {
    const GSToGC::RangeEffectEnd* pMsg = &msg;
    EffectManager::Instance().DestroyEffect(static_cast<std::int64_t>(pMsg->uniqueid()));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySummonLifeTime(const GSToGC::NotifySummonLifeTime& msg) {
    const GSToGC::NotifySummonLifeTime* pMsg = &msg;
    const engine::Vector3 pos = ConvertPosToVector3(Optional(pMsg->has_pos(), pMsg->pos()));
    const engine::Vector3 dir = ConvertDirToVector3(Optional(pMsg->has_dir(), pMsg->dir()));
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    if (!entity) return 0;
    // The model is optional; the two times below are recorded even without one.
    if (engine::GameObject* model = entity->realObject.get()) {
        model->transform()->setPosition(pos);
        model->transform()->setRotation(engine::Quaternion::LookRotation(dir));
    }
    // Both times go from milliseconds to seconds: 4500 left of 10000 is stored as 4.5 of 10.0.
    entity->EntityOverplusRemainTime = static_cast<float>(pMsg->resttime()) / 1000.0f;
    entity->EntityOverplusTotalTime = static_cast<float>(pMsg->lifetime()) / 1000.0f;
    return 0;
}

// ---------------------------------------------------------------- cooldowns and passives

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectSkillCD(const GSToGC::GOSkillCD& msg) {
    const GSToGC::GOSkillCD* pMsg = &msg;
    std::shared_ptr<Iplayer> hero = RequirePlayer(FindNoticed(pMsg->guid(), "GOSkillCD"));
    // Without a player no cooldown is stored, yet the event below still goes out with a null hero,
    // which its listeners have to expect. The time is converted to seconds.
    if (hero) PlayerSkillData::Instance().SetPlayerCdTime(hero, pMsg->skillid(), static_cast<float>(pMsg->time()) / 1000.0f);
    EventCenter::Broadcast(EGameEvent::eGameEvent_SkillCDInfo, hero);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillInfo(const GSToGC::NotifySkillInfo& msg) {
    const GSToGC::NotifySkillInfo* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    // A diagnostic only: a skill without a row is logged and the change is still passed on.
    if (!ConfigReader::GetSkillManagerCfg(static_cast<std::int32_t>(pMsg->skillid())))
        Debugger::Log("NotifySkillInfo: no skill row " + std::to_string(pMsg->skillid()));
    // The entity is told only if LocalAccountPlays() holds. Time and cooldown are converted to
    // seconds, so a cooldown of 8000 arrives as 8.0.
    if (entity && LocalAccountPlays())
        entity->OnSkillInfoChange(pMsg->skillid(), static_cast<float>(pMsg->time()) / 1000.0f,
                                  static_cast<float>(pMsg->cooldown()) / 1000.0f, pMsg->skillslot());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillPassitive(const GSToGC::NotifyPassitiveSkillRelease& msg) {
    const GSToGC::NotifyPassitiveSkillRelease* pMsg = &msg;
    const SkillPassiveConfigInfo* row = ConfigReader::GetSkillPassiveConfig(static_cast<std::uint32_t>(pMsg->skillid()));
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    // Sent before the row is checked, because the event needs nothing from it: the local player's
    // display is updated even for a skill without a row.
    if (entity && IsLocalHero(entity->GameObjGUID))
        EventCenter::Broadcast<int, int>(EGameEvent::eGameEvent_LocalPlayerPassiveSkillsUpLv, pMsg->skillid(),
                                         pMsg->timeleft());
    if (!row || !entity) return 0;
    if (entity->RealEntity) entity->RealEntity->PlayerAnimation(row->action);
    std::shared_ptr<Vantrel::Effect::IEffect> effect =
        EffectManager::Instance().CreateNormalEffect(SkillEffect(row->effect), PointObject(*entity));
    // The sound depends on the effect here and is played at once, without the extra frame of the
    // summon routine.
    if (effect) PlayWithEffect(row->sound, effect);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillPassitiveLoad(const GSToGC::NotifyPassitiveSkillLoad& msg) {
    const GSToGC::NotifyPassitiveSkillLoad* pMsg = &msg;
    const auto skillid = static_cast<std::uint32_t>(pMsg->skillid());
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    // The row is merely tested for existence; the effect is made from the skill id. Its unique id
    // is what the unload handler uses to destroy it.
    if (entity && ConfigReader::GetSkillPassiveConfig(skillid))
        EffectManager::Instance().CreatePassitiveEffect(entity, skillid, static_cast<std::uint32_t>(pMsg->uniqueid()));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillPassitiveUnLoad(const GSToGC::NotifyPassitiveSkillUnLoad& msg) {
    const GSToGC::NotifyPassitiveSkillUnLoad* pMsg = &msg;
    EffectManager::Instance().DestroyEffect(static_cast<std::int64_t>(pMsg->uniqueid()));
    return 0;
}

// ---------------------------------------------------------------- absorbing a soul

int CGLCtrl_GameLogic::OnNetMsg_NotifyAbsorbBegin(const GSToGC::AbsorbBegin& msg) {
    const GSToGC::AbsorbBegin* pMsg = &msg;
    std::shared_ptr<Iplayer> hero = AsPlayer(FindEntity(pMsg->guid()));
    std::shared_ptr<Ientity> monster = FindEntity(pMsg->monsterguid());
    // Both sides have to be there, the absorbing player and the monster, before anything is
    // started.
    if (!hero || !monster) return 0;
    AbsorbEffect::createAbsorbEffect(hero, AttackPointObject(*monster), AttackPointObject(*hero));
    auto& audio = Vantrel::AudioManager::Instance();
    // A sound left from an earlier absorb is stopped before the pointer is cleared; afterwards the
    // hero would no longer lead to it and it could play on.
    if (engine::AudioSource* old = hero->absorbSound.get()) old->Stop();
    hero->absorbSound = nullptr;
    engine::AudioSource* source = audio.PlayLongVoiceAudio(SoundFile("Txifu"));
    if (source) {
        SceneSoundManager::Instance().addSound(source, hero->realObject.get());
        // Kept on the hero so that the result handler can stop it. If no source was returned, the
        // pointer stays null.
        hero->absorbSound = source;
        audio.ChangeAudioVolume(source, 1);
    }
    // Bar and flag belong to the local hero; other heroes get just the effect and the sound. The
    // result handler takes both back.
    if (auto self = std::dynamic_pointer_cast<Iselfplayer>(hero); self && self == LocalPlayer()) {
        ProgressBarInterface::startProgressBar(ProgressBarInterface::BarType::BarAbsorb, 0);
        self->IsAbsobing = true;
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyAbsorbMonsterResult(const GSToGC::AbsorbRes& msg) {
    const GSToGC::AbsorbRes* pMsg = &msg;
    std::shared_ptr<Iplayer> hero = RequirePlayer(FindEntity(pMsg->guid()));
    if (!hero) return 0;
    if (engine::AudioSource* sound = hero->absorbSound.get()) {
        // The sound is stopped and taken out of the scene's sounds before the hero lets go of it,
        // since both steps need the pointer.
        sound->Stop();
        SceneSoundManager::Instance().remove(sound);
    }
    hero->absorbSound = nullptr;
    // The first absorbed skill goes with 4 and the second with 5. This is stored whether or not
    // the absorb succeeded.
    PlayerSkillData::Instance().SetPlayerAbsSkillInfo(hero, 4, pMsg->absorb1(), 5, pMsg->absorb2());
    std::shared_ptr<Iselfplayer> self = LocalPlayer();
    // Without a local hero there are no own slots or bar to update, so the event carries the news
    // and the handler ends here.
    if (!self) {
        EventCenter::Broadcast(EGameEvent::eGameEvent_AbsSkillInfo, hero);
        return 0;
    }
    // Shared by both branches below. The pointer is cleared after the object is destroyed, so a
    // second call finds nothing to destroy.
    auto dropProgress = [&] {
        if (engine::GameObject* effect = hero->AbsorbProgressEffect.get()) engine::Destroy(effect);
        hero->AbsorbProgressEffect = nullptr;
    };
    // Compares battle guids: the local hero updates its own slots and bar, any other hero just its
    // visible effects.
    if (pMsg->guid() == self->GameObjGUID) {
        self->IsAbsobing = false;
        if (pMsg->res()) {
            const int slots[2] = {pMsg->absorb1(), pMsg->absorb2()};
            for (int slot = 0; slot < 2; ++slot) {
                // Only a slot that changed is set and announced. If the hero holds 12 and 0 and
                // the message says 12 and 30, slot 0 is skipped and slot 1 becomes 30.
                if (slots[slot] == self->AbsorbSlot(slot)) continue;
                self->SetAbsorbMonster(slots[slot], slot);
                EventCenter::Broadcast(EGameEvent::eGameEvent_GuideAbsorbTask, slots[slot]);
            }
            // Carries both values and is sent after a success even if neither slot changed.
            EventCenter::Broadcast<int, int>(EGameEvent::eGameEvent_ResetAbsHead, pMsg->absorb1(), pMsg->absorb2());
        }
        // Channelled skills use the same bar, so it is hidden only while it shows an absorb.
        // Without the test, the result would remove the bar of a running channel.
        if (ProgressBarInterface::barType == ProgressBarInterface::BarType::BarAbsorb)
            ProgressBarInterface::hideProgressBar();
        dropProgress();
        return 0;
    }
    dropProgress();
    if (pMsg->res()) {
        // The second argument is true for an empty slot: an absorb1 of 0 passes true, any other id
        // false.
        hero->SetAbsorbEffect(0, pMsg->absorb1() == 0);
        hero->SetAbsorbEffect(1, pMsg->absorb2() == 0);
    }
    return 0;
}

// ---------------------------------------------------------------- fury, blasts, births

int CGLCtrl_GameLogic::OnNetMsg_NotifyFuryValue(const GSToGC::FuryVal& msg) {
    const GSToGC::FuryVal* pMsg = &msg;
    // The message's value goes to the local hero without a look at any guid, and is dropped while
    // there is none.
    if (std::shared_ptr<Iselfplayer> self = LocalPlayer()) self->SetFuryValue(pMsg->fury());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyFuryState(const GSToGC::FuryState& msg) {
    const GSToGC::FuryState* pMsg = &msg;
    std::shared_ptr<Iplayer> hero = RequirePlayer(FindNoticed(pMsg->guid(), "FuryState"));
    if (!hero) return 0;
    hero->SetFuryState(static_cast<GameDefine::EFuryState>(pMsg->state()));
    // The state is kept twice, on the hero and in the skill data, so both have to be set before
    // the event. That event is the one the cooldown handler sends too.
    PlayerSkillData::Instance().SetPlayerFuryState(hero, pMsg->state());
    EventCenter::Broadcast(EGameEvent::eGameEvent_SkillCDInfo, hero);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBlastHurt(const GSToGC::NotifyBlastHurt& msg) {
    const GSToGC::NotifyBlastHurt* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindNoticed(pMsg->guid(), "NotifyBlastHurt");
    // Needs the entity and the manager; if either is missing, no number is shown.
    if (entity && CrticalStrikeManager::Instance) CrticalStrikeManager::Instance->CreateCrticalStrike(pMsg->blasthp(), entity);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBornObj(const GSToGC::NotifyBornObj& msg) {
    const GSToGC::NotifyBornObj* pMsg = &msg;
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(pMsg->type());
    if (!row) return 0;
    // Rates and sound names are two comma lists that belong together by position: the index drawn
    // from the rates picks the name. They therefore have to agree in length and order.
    std::vector<float> rates = GameDefine::GameMethod::ResolveToFloatList(row->n32Script1Rate, ',');
    // Rates are stored as 90000 + 100 x the probability.
    for (float& v : rates) v = (v - 90000.0f) / 100.0f;
    const int index = GameDefine::GameMethod::RandProbablityIndex(rates);
    const std::vector<std::string> names = GameDefine::GameMethod::ResolveToStrList(row->un32Script1, ',');
    const std::string& name = names.at(static_cast<std::size_t>(index));
    Vantrel::AudioManager::Instance().PlayLongVoiceAudio(
        LoadClip(std::string(GameDefine::AudioDefine::PATH_JUNGLE_MONSTER_BE_ATK_SOUND) + name));
    return 0;
}

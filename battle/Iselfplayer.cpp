/*
 * Runs the local player's hero. Setters pass a value to the Iplayer form first and broadcast
 * afterwards, so listeners read the new state, while requests leave through CGLCtrl_GameLogic.
 * BaseSkillIdDic holds the ids that upgrades start from and SkillIdDic the ids in use, which are
 * derived from base and level. InitWhenCreateModel fills both before it announces the hero. A lock
 * change goes through SetSyncLockTarget, which keeps plate, ring, request and listeners in step.
 * Listener flags pair each subscription with one removal, at the end of the battle or in the
 * destructor.
 */
#include "battle/Iselfplayer.h"

#include <string>

#include "battle/BattleUtil.h"
#include "battle/BattleingData.h"
#include "battle/BuffManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/LifePlate.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "battle/SoleSoldierCtrl.h"
#include "config/ConfigReader.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/CEvent.h"
#include "core/CTools.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SafeMath.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Tween.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/BaseWindow.h"
#include "ui/WindowManager.h"

namespace Vantrel::GameEntity {

using GameDefine::SkillType;

namespace {
// The types whose ids SetUpdateSkillId raises with the level. The absorb types are left out
// because their ids come from the absorbed monster's row.
constexpr SkillType kSkillTypes[] = {SkillType::SKILL_TYPE1, SkillType::SKILL_TYPE2, SkillType::SKILL_TYPE3,
                                     SkillType::SKILL_TYPE4};

// Gives null when the prefab or its root is not there. The caller has to keep the new object and
// destroy it.
engine::GameObject* LoadInstance(const std::string& path) {
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
    if (!prefab || !prefab->root) return nullptr;
    return engine::Instantiate(prefab->root.get());
}
}  // namespace

Iselfplayer::Iselfplayer(std::uint64_t sGUID, EntityCampType campType) : Iplayer(sGUID, campType) {
    AbsorbMonsterType = std::array<std::int32_t, 2>{0, 0};
    AutoLockTarget = true;
    // Creates the keys 0 to 5 in all three tables, so each slot has an id, a count and a cooldown
    // from the start.
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        UserGameItems.Add(slot, 0);
        UserGameItemsCount.Add(slot, 0);
        UserGameItemsCoolDown.Add(slot, 0);
    }
}

// The callbacks hold a plain pointer to this object, so they must be gone before it is.
Iselfplayer::~Iselfplayer() { Unsubscribe(); }

// May be called repeatedly: the flags let each listener be removed once, whether OnGameOver or the
// destructor comes first. The callbacks must name the same object and method as in AddListener to
// match.
void Iselfplayer::Unsubscribe() {
    if (rangeSubscribed_) {
        EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerRange, Callback<>(this, &Iselfplayer::UpdataRange));
        rangeSubscribed_ = false;
    }
    if (gameOverSubscribed_) {
        EventCenter::RemoveListener(EGameEvent::eGameEvent_GameOver,
                                    Callback<std::uint64_t>(this, &Iselfplayer::OnGameOver));
        gameOverSubscribed_ = false;
    }
}

// ---------------------------------------------------------------- model set-up

void Iselfplayer::InitWhenCreateModel() {
    // Without a saved range setting the current one stays. The effect setting below differs:
    // without a saved value it is switched off.
    if (engine::Settings::HasKey("RangeButton")) GameDefine::GameMethod::SetRange(engine::Settings::GetInt("RangeButton") == 1);
    GameDefine::GameMethod::SetEffect(engine::Settings::HasKey("EffectButton") && engine::Settings::GetInt("EffectButton") == 1);
    // Both tables are filled before the broadcast, so a listener of LocalPlayerInit can already
    // ask for skill ids.
    InitSkillDic(SkillIdDic);
    InitSkillDic(BaseSkillIdDic);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerInit);

    if (const HeroConfigInfo* row = ConfigReader::GetHeroInfo(NpcGUIDType)) {
        WalkAudioClip = engine::Resources::Load<engine::AudioClip>(std::string(GameDefine::AudioDefine::PATH_HERO_WALKSOUND) +
                                                                   row->un32WalkSound);
        DeadAudioClip = engine::Resources::Load<engine::AudioClip>(std::string(GameDefine::AudioDefine::PATH_HERO_DEADSOUND) +
                                                                   row->HeroDeathSould);
    }
    EnterAltarClip = engine::Resources::Load<engine::AudioClip>(GameDefine::AudioDefine::PATH_ENTERALTAR_SOUND);
    RebornClip = engine::Resources::Load<engine::AudioClip>(GameDefine::AudioDefine::PATH_REBORN_SOUND);

    Iplayer::InitWhenCreateModel();
    // The model can be created more than once for the same hero; the flag prevents a second
    // registration.
    if (!gameOverSubscribed_) {
        EventCenter::AddListener(EGameEvent::eGameEvent_GameOver, Callback<std::uint64_t>(this, &Iselfplayer::OnGameOver));
        gameOverSubscribed_ = true;
    }
    OnCameraUpdatePosition();
}

// Writes 0 for each skill when the hero has no row. SendPreparePlaySkill and SetSkillUpdate take 0
// as "no skill". The absorb types start at 0 until SetAbsorbMonster fills them.
void Iselfplayer::InitSkillDic(Dictionary<SkillType, std::int32_t>& dic) {
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(static_cast<std::int32_t>(ObjTypeID));
    dic.Set(SkillType::SKILL_TYPE1, row ? row->HeroSkillType1 : 0);
    dic.Set(SkillType::SKILL_TYPE2, row ? row->HeroSkillType2 : 0);
    dic.Set(SkillType::SKILL_TYPE3, row ? row->HeroSkillType3 : 0);
    dic.Set(SkillType::SKILL_TYPE4, row ? row->HeroSkillType4 : 0);
    dic.Set(SkillType::SKILL_TYPEABSORB1, 0);
    dic.Set(SkillType::SKILL_TYPEABSORB2, 0);
}

// ---------------------------------------------------------------- per frame

void Iselfplayer::UpdateCoolDownGameItems() {
    const float dt = engine::Time::deltaTime();
    // Stops at 0: with 0.01 s left and a frame of 0.03 s the result is 0, not -0.02.
    for (auto [slot, cooldown] : UserGameItemsCoolDown) cooldown = cooldown > dt ? cooldown - dt : 0;
}

void Iselfplayer::OnUpdate() {
    UpdateCoolDownGameItems();
    Iplayer::OnUpdate();
    // Cooldowns and the Iplayer step need each frame; the tutorial and the lock check below run on
    // every fifth one. The tutorial step comes before the death test, so it also runs while the
    // hero is dead.
    if (engine::Time::frameCount() % 5 != 0) return;
    if (tutorialTick) tutorialTick();
    if (IsDead()) return;

    auto target = LockTarget();
    // Drops a target more than 20 units away, the same radius as the search below. Dropping and
    // searching are separate branches, so a replacement is found on the next pass at the earliest,
    // five frames later.
    if (target && target->realObject && realObject &&
        engine::Vector3::Distance(realObject->transform()->position(), target->realObject->transform()->position()) > 20) {
        PlayerManager* players = PlayerManager::Instance;
        const bool soldier = target->entityType == EntityType::Soldier;
        const bool foreignMonster =
            target->entityType == EntityType::Monster && players && !players->IsLocalSameType(*target);
        if ((soldier || foreignMonster) && target->XueTiao) target->XueTiao->IsXueTiaoCpVib(false);
        SetSyncLockTarget(nullptr);
    } else if ((!target || !target->realObject) && AutoLockTarget) {
        if (auto nearest = GameDefine::GameMethod::GetNearestEnemyByRadius(*this, 20)) SetSyncLockTarget(nearest);
    }
}

// ---------------------------------------------------------------- lock target

void Iselfplayer::SetSyncLockTarget(const std::shared_ptr<Ientity>& entity) {
    auto old = LockTarget();
    // An unchanged lock ends here, which keeps repeated calls from sending requests and events
    // again.
    if (old == entity) return;
    if (old && old->realObject && old->XueTiao) old->XueTiao->IsXueTiaoCpVib(false);
    // Needs the old lock to find the plate to remove, so it stands before the assignment.
    // OnFocusTargetChanged needs the new one, so it stands after.
    DeltLockTargetXuetiao(entity);
    SyncLockTarget = entity;
    OnFocusTargetChanged();
    // An id of 0 reports that nothing is locked.
    CGLCtrl_GameLogic::Instance().EmsgToss_AskLockTarget(entity ? entity->GameObjGUID : 0);
    // The cast gives null for a cleared lock and for targets that are not heroes. The event is
    // still sent, so its listeners must accept a null Target.
    Iplayer::AddOrDelEnemy(std::dynamic_pointer_cast<Iplayer>(entity), true);
    EventCenter::Broadcast<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_LockTarget, entity);
}

// Loads a ring only when its reference is empty, so the three rings are reused from one target to
// the next.
void Iselfplayer::checkCircleRes() {
    const std::string base = GameDefine::GameConstDefine::LoadGameOtherEffectPath;
    if (!CircleRed) CircleRed = LoadInstance(base + "guangquan_red");
    if (!CircleGreen) CircleGreen = LoadInstance(base + "guangquan_green");
    if (!CircleYellow) CircleYellow = LoadInstance(base + "guangquan_yellow");
}

void Iselfplayer::OnFocusTargetChanged() {
    checkCircleRes();
    auto target = LockTarget();
    // At most one flag becomes true. With no target all three stay false and each ring is hidden.
    bool green = false, yellow = false, red = false;
    if (target) {
        // The own camp is tested first, so a target of CampTypeBad gets the green ring if the hero
        // belongs to that camp as well.
        if (target->EntityCamp == EntityCamp) green = true;
        else if (target->EntityCamp == EntityCampType::CampTypeBad) yellow = true;
        else red = true;
    }
    setCircleEnable(CircleGreen.get(), green);
    setCircleEnable(CircleYellow.get(), yellow);
    setCircleEnable(CircleRed.get(), red);
}

void Iselfplayer::setCircleEnable(engine::GameObject* circle, bool on) {
    if (!circle) return;
    if (!on) {
        // A hidden ring leaves the target's model, so it is not destroyed together with that model
        // and can be used again.
        circle->transform()->SetParent(nullptr);
        circle->SetActive(false);
        return;
    }
    auto target = LockTarget();
    if (!target || !target->realObject) return;
    engine::Transform* t = target->realObject->transform();
    circle->transform()->SetParent(t);
    engine::Vector3 p = t->position();
    // Raised by 0.2 above the model's origin, so the ring does not lie at exactly that height.
    circle->transform()->setPosition(engine::Vector3{p.x, p.y + 0.2f, p.z});
    circle->transform()->setLocalRotation(engine::Quaternion::identity());
    circle->SetActive(true);
    // The radius comes from the hero or the NPC table, depending on the type id. Without a row it
    // stays 0, which shrinks the ring to no width.
    float r = 0;
    if (CTools::IfTypeHero(static_cast<std::int32_t>(target->ObjTypeID))) {
        if (const HeroConfigInfo* row = ConfigReader::GetHeroInfo(static_cast<std::int32_t>(target->ObjTypeID)))
            r = row->n32LockRadious;
    } else if (const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(target->ObjTypeID))) {
        r = row->n32LockRadius;
    }
    circle->transform()->setLocalScale(engine::Vector3{r, 1, r});
}

// ---------------------------------------------------------------- range circle

void Iselfplayer::initAreaCircle() {
    if (!RealEntity || !realObject) return;
    // The circle is built once, while the collider step at the end runs on each call that finds a
    // body and a model.
    if (!CircleArea) {
        engine::GameObject* circle =
            LoadInstance(std::string(GameDefine::GameConstDefine::LoadGameOtherEffectPath) + "guangquan_fanwei");
        if (!circle) {
            Debugger::LogError("CircleArea obj null");
            return;
        }
        CircleArea = circle;
        engine::Transform* t = realObject->transform();
        circle->transform()->SetParent(t);
        engine::Vector3 p = t->position();
        circle->transform()->setPosition(engine::Vector3{p.x, p.y + 0.2f, p.z});
        // RemoveAreaCircle leaves the listener in place, so a circle created later must not
        // register a second time.
        if (!rangeSubscribed_) {
            EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerRange, Callback<>(this, &Iselfplayer::UpdataRange));
            rangeSubscribed_ = true;
        }
        circle->transform()->setLocalRotation(engine::Quaternion::identity());
    }
    if (Entity* e = RealEntity.get()) e->DisableCapsuleCollider();
}

void Iselfplayer::UpdataRange() {
    engine::GameObject* circle = CircleArea.get();
    if (!circle || !realObject) return;
    engine::Vector3 s = realObject->transform()->localScale();
    // A model scaled to zero on either axis would cause a division by zero below.
    if (s.x == 0 || s.z == 0) return;
    // The circle is a child of the model and inherits its scale, which the division cancels. With
    // AtkDis 5 and a model scale of 2, the local scale is 2 * 5 / 2 = 5, and the model doubles it
    // to 10, the diameter of the range.
    circle->transform()->setLocalScale(engine::Vector3{2 * AtkDis / s.x, 1, 2 * AtkDis / s.z});
}

// The listener may stay registered, since UpdataRange returns when it finds no circle.
void Iselfplayer::RemoveAreaCircle() {
    if (engine::GameObject* circle = CircleArea.get()) engine::Destroy(circle);
    CircleArea.reset();
}

// ---------------------------------------------------------------- setters

void Iselfplayer::SetHp(float value) {
    // The base form stores the value first; the listeners and AddRuinWarning work with the new Hp.
    Iplayer::SetHp(value);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerHpChange);
    AddRuinWarning();
}

void Iselfplayer::SetHpMax(float value) {
    Iplayer::SetHpMax(value);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerHpChange);
    // A new maximum changes the ratio too: 300 HP is 0.3 of 1000 but 0.6 of 500, so the warning is
    // checked again.
    AddRuinWarning();
}

void Iselfplayer::SetMp(float value) {
    Iplayer::SetMp(value);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerMpChange);
}

void Iselfplayer::SetMpMax(float value) {
    Iplayer::SetMpMax(value);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerMpChange);
}

void Iselfplayer::SetLevel(std::int32_t level) {
    Iplayer::SetLevel(level);
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_LocalPlayerLevelChange, level);
    // At level 1 the ids in use stay as they are and no update of the descriptions is announced.
    if (level != 1) {
        SetUpdateSkillId(level);
        EventCenter::Broadcast(EGameEvent::eGameEvent_SkillDescribleUpdate);
    }
}

void Iselfplayer::SetExp(float value) {
    Iplayer::SetExp(value);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerExpChange);
}

// ---------------------------------------------------------------- skills

std::int32_t Iselfplayer::GetSkillIdBySkillType(SkillType type) {
    // Returns the id in use, upgrades included, and 0 for a type without an entry.
    const std::int32_t* id = SkillIdDic.Find(type);
    return id ? *id : 0;
}

void Iselfplayer::SetSkillUpdate(SkillType type, std::int32_t level) {
    const std::int32_t* base = BaseSkillIdDic.Find(type);
    // With no base id, or one without a config row, the id in use is left unchanged.
    if (!base || *base == 0 || !ConfigReader::GetSkillManagerCfg(*base)) return;
    // A skill's upgrades are the ids just above its base id.
    for (int step = SKILL_UPDATE_TOTAL_LEVEL - 1; step >= 0; --step) {
        // Counts down so that the first row that fits is the highest upgrade allowed. If ids 1000,
        // 1001 and 1002 need levels 1, 4 and 8, a hero of level 5 passes 1002 and gets 1001. Ids
        // without a row are skipped, and SatAdd keeps a very large base id from overflowing.
        const std::int32_t id = engine::SatAdd(*base, step);
        if (id == 0) continue;
        const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(id);
        if (row && row->n32UpgradeLevel <= level) {
            SkillIdDic.Set(type, id);
            return;
        }
    }
}

void Iselfplayer::SetUpdateSkillId(std::int32_t level) {
    for (SkillType type : kSkillTypes) SetSkillUpdate(type, level);
}

void Iselfplayer::SetBaseSkillType(SkillType type, std::int32_t id) {
    BaseSkillIdDic.Set(type, id);
    // Absorbed skills have no upgrades by level, so the given id is used directly.
    if (type == SkillType::SKILL_TYPEABSORB1 || type == SkillType::SKILL_TYPEABSORB2) {
        SkillIdDic.Set(type, id);
        return;
    }
    // 0 empties the slot. Another id is accepted only with a config row, and SetSkillUpdate then
    // picks the upgrade for the present level.
    if (id == 0) SkillIdDic.Set(type, 0);
    else if (ConfigReader::GetSkillManagerCfg(id)) SetSkillUpdate(type, Level);
}

void Iselfplayer::OnSkillInfoChange(std::int32_t skillID, float time, float maxTime, std::int32_t) {
    static constexpr SkillType order[] = {SkillType::SKILL_TYPE1, SkillType::SKILL_TYPE3, SkillType::SKILL_TYPE2,
                                          SkillType::SKILL_TYPE4, SkillType::SKILL_TYPEABSORB1,
                                          SkillType::SKILL_TYPEABSORB2};
    for (SkillType type : order) {
        const std::int32_t* id = SkillIdDic.Find(type);
        // The message carries only a skill id, so the type is found by comparing it with the ids
        // in use. The first match wins, and an id that fits no type is ignored.
        if (!id || *id != skillID) continue;
        SetBaseSkillType(type, skillID);
        // The event carries maxTime before time, the reverse of this method's parameters.
        EventCenter::Broadcast<SkillType, float, float>(EGameEvent::eGameEvent_LocalPlayerSkillCD, type, maxTime, time);
        return;
    }
}

void Iselfplayer::SendPreparePlaySkill(SkillType type) {
    const std::int32_t id = GetSkillIdBySkillType(type);
    // This test comes before the one for an empty slot, so under this buff the call ends without a
    // message.
    if (Vantrel::Skill::BuffManager::Instance().isSelfHaveBuffType(Vantrel::Skill::BuffManager::chenmoID)) return;
    if (id == 0) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(10011);
        return;
    }
    CGLCtrl_GameLogic::Instance().EmsgToss_AskUseSkill(static_cast<std::uint32_t>(id));
}

// ---------------------------------------------------------------- souls

void Iselfplayer::CreateSoleSoldier() { Vantrel::SoleSoldierCtrl::Instance().Enter(); }

void Iselfplayer::SendAbsortMonster() {
    auto target = LockTarget();
    if (!target) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(10004);
        return;
    }
    // Soldiers, buildings and heroes cannot be absorbed; they get a message and no request is
    // sent.
    if (target->entityType == EntityType::Soldier || target->entityType == EntityType::Building ||
        target->entityType == EntityType::Player) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(-130956);
        return;
    }
    const auto typeId = static_cast<std::int32_t>(target->ObjTypeID);
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(typeId);
    if (!row || IsAbsobing) return;
    auto ask = [] { CGLCtrl_GameLogic::Instance().EmsgToss_AskAbsorb(-1); };
    const std::int32_t s0 = AbsorbSlot(0), s1 = AbsorbSlot(1);
    const bool controllable = row->NpcCanControl != 0;
    // With the first slot empty there is nothing to replace, so the request goes out at once,
    // whatever the level.
    if (s0 == 0) {
        ask();
        return;
    }
    // Both slots are filled and the level allows two souls: a controllable monster of a third kind
    // opens the SoleSoldierCtrl step. A kind already held, or one that is not controllable, falls
    // through to the plain request at the end, because s1 is not 0.
    if (s1 != 0 && Level >= absBigLevel) {
        if (typeId != s0 && typeId != s1 && controllable) {
            CreateSoleSoldier();
            return;
        }
    } else if (Level < absSmallLevel) {
        ask();
        return;
    }
    // Reached with one soul held once the level is at least absSmallLevel. For example, with s0 =
    // 7, s1 = 0 and level 6, a controllable monster 9 opens the SoleSoldierCtrl step, while
    // another 7 sends the request directly.
    if (controllable && typeId != s0 && typeId != 0 && Level <= 6 && s1 == 0) CreateSoleSoldier();
    else ask();
}

void Iselfplayer::SetAbsorbMonster(std::int32_t monsterID, std::int32_t slot) {
    // The slot indexes an array of two and is added to an enum value below, so other numbers must
    // stop here.
    if (slot < 0 || slot > 1) {
        Debugger::LogError("SetAbsorbMonster: no soul slot " + std::to_string(slot));
        return;
    }
    if (!AbsorbMonsterType) AbsorbMonsterType = std::array<std::int32_t, 2>{0, 0};
    std::int32_t& current = (*AbsorbMonsterType)[static_cast<std::size_t>(slot)];
    // The same monster again changes nothing. 0 is let through, so clearing a slot that is already
    // empty still sends the result event.
    if (monsterID == current && monsterID != 0) return;
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(monsterID);
    std::int32_t skill = 0;
    std::string head;
    bool removed = true;
    if (row && monsterID != current) {
        // The slot decides which skill of the monster the hero gets: column 3 for slot 0, column 4
        // for slot 1.
        skill = slot == 0 ? row->NpcSkillType3 : row->NpcSkillType4;
        head = std::to_string(row->HeadPhoto);
        removed = false;
    }
    // Relies on SKILL_TYPEABSORB2 directly following SKILL_TYPEABSORB1 in the enum: slot 1 adds
    // one to the first.
    SetBaseSkillType(static_cast<SkillType>(static_cast<int>(SkillType::SKILL_TYPEABSORB1) + slot), skill);
    SetAbsorbEffect(slot, removed);
    // Written through the reference into AbsorbMonsterType before the broadcast, so listeners
    // already see the new monster.
    current = monsterID;
    EventCenter::Broadcast<int, std::string, bool>(EGameEvent::eGameEvent_AbsorbResult, slot, head, removed);
}

// ---------------------------------------------------------------- items

void Iselfplayer::AddUserGameItems(std::int32_t slot, std::int32_t id, std::int32_t count, float remaining) {
    // The three tables share the slot as key and are written together, so id, count and cooldown
    // describe the same item.
    UserGameItems.Set(slot, id);
    UserGameItemsCount.Set(slot, count);
    UserGameItemsCoolDown.Set(slot, remaining);
}

// ---------------------------------------------------------------- low-HP warning

void Iselfplayer::SendHpLessWarning(bool tag) {
    Vantrel::CEvent evt(EGameEvent::eGameEvent_NotifyHpLessWarning);
    evt.AddParam("Tag", tag);
    EventCenter::SendEvent(evt);
}

void Iselfplayer::AddRuinWarning() {
    // A maximum of 0, as before the first values arrive, would make the division below
    // meaningless.
    if (!InPlayState() || HpMax == 0) return;
    const float r = Hp / HpMax;
    // The warning shows only between 0 and hpRate, both excluded. With a limit of 0.3, 240 of 1000
    // HP shows it, while 400 HP or death removes it.
    if (r >= hpRate || r <= 0) {
        RemoveRuinWarning();
        return;
    }
    SendHpLessWarning(true);
    // The event above goes out on each change below the limit, but the overlay is created only
    // once.
    if (objWarning) return;
    engine::GameObject* overlay = LoadInstance(GameDefine::GameConstDefine::WarningRuin);
    if (!overlay) return;
    objWarning = overlay;
    if (Vantrel::View::BaseWindow* window =
            Vantrel::View::WindowManager::Instance().GetWindow(EWindowType::EWT_GamePlayWindow)) {
        if (engine::Transform* root = window->GetRoot()) overlay->transform()->SetParent(root, false);
    }
    // Position and scale are set after the parent, because they are relative to it.
    overlay->transform()->setLocalPosition(engine::Vector3::zero());
    overlay->transform()->setLocalScale(engine::Vector3::one());
    if (auto* tween = engine::ui::TweenAlpha::Begin(overlay, 1.0f, 0.0f)) {
        tween->method = engine::ui::TweenMethod::BounceIn;
        // PingPong runs the fade back and forth, so the overlay pulses until RemoveRuinWarning
        // destroys it.
        tween->style = engine::ui::TweenStyle::PingPong;
    }
}

void Iselfplayer::RemoveRuinWarning() {
    engine::GameObject* overlay = objWarning.get();
    // AddRuinWarning calls this at each healthy HP change; without an overlay it ends here, so the
    // "off" event is sent only when a warning was showing.
    if (!overlay) return;
    SendHpLessWarning(false);
    engine::Destroy(overlay);
    objWarning.reset();
}

// ---------------------------------------------------------------- end of battle

void Iselfplayer::OnGameOver(std::uint64_t) {
    RemoveRuinWarning();
    // Takes its own listener away during the GameOver broadcast. The flags are cleared too, so a
    // later InitWhenCreateModel can subscribe again.
    Unsubscribe();
}

void Iselfplayer::CleanWhenGameOver() {
    // Clear removes the slots themselves, not just their contents; AddUserGameItems writes them
    // anew with Set.
    UserGameItems.Clear();
    UserGameItemsCount.Clear();
    UserGameItemsCoolDown.Clear();
    CleanSkillDic(SkillIdDic);
    CleanSkillDic(BaseSkillIdDic);
    FuryValue = 0;
    UpdateFuryValue();
    // Goes through the setter, so the body's effect and the fury listeners are reset as well. The
    // null state makes it announce the value a second time.
    SetFuryState(GameDefine::EFuryState::eFuryNullState);
    if (AbsorbMonsterType) *AbsorbMonsterType = {0, 0};
    BattleingData::Instance().ClearAllBattleData();
}

// ---------------------------------------------------------------- fury

void Iselfplayer::UpdateFuryValue() { EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerUpdateFuryValue); }

void Iselfplayer::UpdateFuryEffect() {
    Iplayer::UpdateFuryEffect();
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerUpdateFuryEffect);
}

void Iselfplayer::SetFuryState(GameDefine::EFuryState state) {
    // The base form stores the state and calls the virtual UpdateFuryEffect, which lands in the
    // override above. The effect event therefore goes out before FuryStateInfo.
    Iplayer::SetFuryState(state);
    if (state == GameDefine::EFuryState::eFuryNullState)
        EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerUpdateFuryValue);
    EventCenter::Broadcast<GameDefine::EFuryState>(EGameEvent::eGameEvent_FuryStateInfo, state);
}

// Movement and stage hooks of the local hero live with the other forms of each hook.

}  // namespace Vantrel::GameEntity

/*
 * Covers what a battle object does apart from moving: it stores the data its states work from,
 * borrows and returns a life plate, reads table values, attaches a ground shadow, and reacts to
 * taps, hits and death with shops, target locks and sounds. The EntityFSMChange methods only store
 * values; OnUpdate then hands the object to its current state. Model, component and plate are held
 * through references that may be empty, so the methods test them before use. Table rows may also
 * be absent, and each lookup has its own fallback.
 */
#include "battle/Ientity.h"

#include <cmath>

#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/LifePlate.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "core/VantrelUI.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/UISound.h"

namespace Vantrel::GameEntity {

using engine::Vector3;

// The movement record is created with the object and shares its lifetime, which is why the
// movement hooks use it without a null test.
Ientity::Ientity(std::uint64_t sGUID, EntityCampType campType)
    : m_pcGOSSI(std::make_unique<Wuxo::Zorv::GameData::CGameObjectSyncInfo>()), GameObjGUID(sGUID), EntityCamp(campType) {}

Ientity::~Ientity() = default;

// ---------------------------------------------------------------- state data

void Ientity::EntityFSMChangedata(Vector3 mvPos, Vector3 mvDir, float mvSpeed) {
    EntityFSMPosition = mvPos;
    EntityFSMDirection = mvDir;
    EntityFSMMoveSpeed = mvSpeed;
}

// The stored move speed is left as it was; a state that needs a new one must come through the
// overload with mvSpeed.
void Ientity::EntityFSMChangedata(Vector3 mvPos, Vector3 mvDir) {
    EntityFSMPosition = mvPos;
    EntityFSMDirection = mvDir;
}

void Ientity::EntityFSMChangeDataOnPrepareSkill(Vector3 mvPos, Vector3 mvDir, std::int32_t skillID,
                                                const std::shared_ptr<Ientity>& targetID, std::int32_t isAbsorbSkill) {
    EntityFSMPosition = mvPos;
    EntityFSMDirection = mvDir;
    EntitySkillID = skillID;
    // Stored as a weak pointer, so a caster does not keep its target alive; whoever reads it must
    // lock it and expect null.
    entitySkillTarget = targetID;
    isAbsorb = isAbsorbSkill;
}

// The forced-move hooks use this id as the key of the skill-move row that names their animation.
void Ientity::EntityFSMChangeDataOnForceMove(std::int32_t skId) { EntitySkillModelId = skId; }

void Ientity::EntityFSMChangeDataOnDead(Vector3 mvPos, Vector3 mvDir) {
    EntityFSMPosition = mvPos;
    EntityFSMDirection = mvDir;
}

int Ientity::StateValue() const { return FSM ? static_cast<int>(FSM->State()) : -1; }

// An object without a state counts as not dead.
bool Ientity::IsDead() const { return FSM && FSM->State() == Vantrel::FSM::FsmState::FSM_STATE_DEAD; }

void Ientity::OnUpdate() {
    if (FSM) FSM->Execute(*this);
}

// ---------------------------------------------------------------- model helpers

engine::Transform* Ientity::ModelTransform() const {
    if (engine::GameObject* go = realObject.get()) return go->transform();
    return nullptr;
}

void Ientity::LookAlong(Vector3 dir) {
    engine::Transform* t = ModelTransform();
    // A direction shorter than about 1e-6 has no usable heading, so the model keeps the rotation
    // it has.
    if (!t || dir.sqrMagnitude() < 1e-12f) return;
    t->setRotation(engine::Quaternion::LookRotation(dir));
}

void Ientity::PlayAnimation(std::string_view name) {
    if (Entity* e = RealEntity.get()) e->PlayerAnimation(name);
}

// Height is ignored: offsets of 3 in x and 4 in z give 5 whatever y is. A result of 0 can mean "on
// the spot" as well as "no model", so callers cannot tell the two apart.
float Ientity::GetDistanceToPos(Vector3 pos) const {
    Entity* e = RealEntity.get();
    engine::Transform* t = ModelTransform();
    if (!e || !t) return 0;
    Vector3 p = t->position();
    float dx = p.x - pos.x, dz = p.z - pos.z;
    return std::sqrt(dx * dx + dz * dz);
}

// ---------------------------------------------------------------- life plates

void Ientity::CreateXueTiao() {
    // The flag, not the plate reference, decides whether a plate is taken, so a repeated call only
    // refreshes visibility. If the hook is unset or returns null nothing is recorded, and a later
    // call tries again.
    if (!hasPlate_) {
        if (LifePlate* plate = createXueTiao ? createXueTiao(Self()) : nullptr) {
            XueTiao = plate;
            xueTiaoObj = plate->gameObject();
            plateRes_ = plate->mResName;
            hasPlate_ = true;
        }
    }
    if (IsDead()) HideXueTiao();
    else ShowXueTiao();
}

void Ientity::ShowXueTiao() {
    LifePlate* plate = XueTiao.get();
    if (!plate) return;
    plate->SetVisible(true);
    // The values are refreshed on every showing; mana is drawn for heroes only.
    OnUpdateHp();
    if (entityType == EntityType::Player) plate->UpdateMp();
}

void Ientity::HideXueTiao() {
    if (LifePlate* plate = XueTiao.get()) plate->SetVisible(false);
}

// The plate goes back under the pool key saved when it was taken. If its object has vanished that
// is logged, and the fields are cleared all the same so that CreateXueTiao can take a new plate.
void Ientity::DestroyXueTiao() {
    if (!hasPlate_) return;
    if (!xueTiaoObj) Debugger::LogError("the life plate object is missing");
    else Vantrel::GameObjectPool::Instance().ReleaseGO(plateRes_, xueTiaoObj.get(), Vantrel::PoolObjectType::POT_XueTiao);
    XueTiao.reset();
    xueTiaoObj.reset();
    plateRes_.clear();
    hasPlate_ = false;
}

void Ientity::OnUpdateHp() {
    if (LifePlate* plate = XueTiao.get()) plate->UpdateHP();
}

void Ientity::UpdateHpChange(std::uint8_t reason, float curHp) {
    // Must be read before SetHp overwrites Hp. A drop from 500 to 420 passes 80 to the plate as
    // damage.
    const float oldHp = Hp;
    SetHp(curHp);
    if (LifePlate* plate = XueTiao.get()) {
        plate->UpdateHP();
        if (reason != HpUpdateOfRecover) plate->XueTiaoDmgShow(Hp, oldHp - curHp, HpMax);
    }
}

// ---------------------------------------------------------------- table values

float Ientity::GetColisionRadius() {
    // The table holds hundredths: a radius of 200 there is returned as 2.
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(ObjTypeID));
    return row ? row->NpcCollideRadius / 100 : 0;
}

// Returns -1 both when the NPC row is missing and when the slot is not one of the five listed.
std::int32_t Ientity::GetSkillIdBySkillType(GameDefine::SkillType type) {
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(NpcGUIDType);
    if (!row) return -1;
    switch (type) {
        case GameDefine::SkillType::SKILL_TYPE1: return row->NpcSkillType1;
        case GameDefine::SkillType::SKILL_TYPE2: return row->NpcSkillType2;
        case GameDefine::SkillType::SKILL_TYPE3: return row->NpcSkillType3;
        case GameDefine::SkillType::SKILL_TYPE4: return row->NpcSkillType4;
        case GameDefine::SkillType::SKILL_TYPE5: return row->NpcSkillType5;
        default: return -1;
    }
}

void Ientity::OnSkillInfoChange(std::int32_t, float, float, std::int32_t) {}

void Ientity::InitWhenCreateModel() {
    Entity* e = RealEntity.get();
    if (entityType != EntityType::Player && e) e->SetAttackAnimationLoop(true);
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(ObjTypeID));
    const float attackSpeed = row ? static_cast<float>(row->NpcAttackSpeed) : 0;
    AtkSpeed = attackSpeed;
    // A larger table value plays the attack more slowly: 2000 gives speed 0.5 and 500 gives 2. A
    // value of 0, which also stands for a missing row, would divide by zero and is played at
    // normal speed.
    if (e) e->SetAttackAnimationSpd(attackSpeed == 0 ? 1.0f : 1.0f / (attackSpeed / 1000.0f));
}

namespace {
// The resource generation in which the shadow prefab was last found missing (none yet:
// the generation before the first). Units appear by the thousand in content without a
// shadow; the miss is asked again only once the resources may have changed.
std::uint64_t g_shadowMissedIn = ~std::uint64_t{0};
}  // namespace

void Ientity::AttachShadow(float r) {
    engine::GameObject* model = realObject.get();
    if (!model) return;
    const std::uint64_t generation = engine::Resources::Generation();
    // Tested before the children are searched and the prefab is loaded, so a known miss costs
    // almost nothing.
    if (g_shadowMissedIn == generation) return;
    engine::Transform* t = model->transform();
    // A child of this name means the shadow is already attached, so repeated calls do not stack
    // shadows.
    for (engine::Transform* child : t->children())
        if (child->gameObject()->name() == "shadow(Clone)") return;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(GameDefine::GameConstDefine::LoadGameShadow);
    if (!prefab || !prefab->root) {
        g_shadowMissedIn = generation;
        return;
    }
    engine::GameObject* shadow = engine::Instantiate(prefab->root.get());
    // Parenting comes first because the scale and position set next are relative to the model.
    // With r = 200 the shadow is scaled to 2 in x and z and keeps 1 in y.
    shadow->transform()->SetParent(t, false);
    shadow->transform()->setLocalScale(Vector3{r / 100, 1, r / 100});
    shadow->transform()->setLocalPosition(Vector3::zero());
}

void Ientity::OnCreateShadow() {
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(ObjTypeID));
    AttachShadow(row ? row->NpcCollideRadius : 0);
}

// ---------------------------------------------------------------- taps, shop, voices

void Ientity::OnEntityFingerClick() {
    PlayerManager* players = PlayerManager::Instance;
    if (!players) return;
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(NpcGUIDType);
    const bool hasShop = row && row->un32ShopID != 0;
    if (auto local = players->LocalPlayer) {
        if (local->IsDead() || IsDead()) return;
        engine::Transform* mine = local->ModelTransform();
        engine::Transform* theirs = ModelTransform();
        if (!mine || !theirs) return;
        if (Vector3::Distance(mine->position(), theirs->position()) > 20) return;
        if (local.get() == this) return;
        if (hasShop) {
            OpenShop(0);
            return;
        }
        local->SetSyncLockTarget(Self());
        return;
    }
    if (hasShop) return;
    // The qualified name calls the Iplayer version directly, bypassing any override.
    if (auto account = players->LocalAccount) account->Iplayer::SetSyncLockTarget(Self());
}

void Ientity::OpenShop(std::int32_t id) {
    // An open shop is left untouched, so a second tap neither replays the sound nor changes its
    // items.
    if (shopOpen && shopOpen()) return;
    if (auto clip = engine::Resources::Load<engine::AudioClip>(GameDefine::AudioDefine::PATH_CLICKSHOP_SOUND))
        engine::ui::PlaySound(clip);
    // The window is opened before showShop runs, because that hook fills a shop that is already
    // open.
    if (VantrelUI* root = VantrelUI::Instance.get()) root->OnOpenUI(GameDefine::GameConstDefine::GameShop);
    if (id == 0) {
        const NpcConfigInfo* row = ConfigReader::GetNpcInfo(NpcGUIDType);
        if (row) id = row->un32ShopID;
    }
    if (showShop) showShop(id);
}

bool Ientity::HasSameTypeNpcPlaySoundIsPlaying() const {
    // Monsters of one kind share their lines: while one of them speaks, the others keep quiet.
    if (!Vantrel::AudioManager::HasInstance()) return false;
    for (auto [guid, source] : Vantrel::AudioManager::Instance().HeroLinesAudioDict) {
        engine::AudioSource* s = source.get();
        // Entries whose source is gone or has finished playing do not silence anyone.
        if (!s || !s->isPlaying()) continue;
        auto other = EntityManager::Find(guid);
        if (other && other->NpcGUIDType == NpcGUIDType) return true;
    }
    return false;
}

// The checks run from cheap to costly, and any of them ends the attempt silently. A monster needs
// at least 200 HP and must have no entry of its own in the lines dictionary.
void Ientity::SetJungleMonsterBeAtkVoice() {
    if (entityType != EntityType::Monster || Hp < hpLimit) return;
    auto& audio = Vantrel::AudioManager::Instance();
    if (audio.HeroLinesAudioDict.ContainsKey(GameObjGUID)) return;
    if (GameDefine::GameMethod::RandProbablityIndex(ifPlayMonsterSound) == 1) return;
    if (HasSameTypeNpcPlaySoundIsPlaying()) return;
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(ObjTypeID));
    if (!row || row->n32Script1Rate.empty() || row->n32Script1Rate == "0") return;
    std::vector<float> weights;
    std::vector<std::string> names;
    // A malformed row is logged and costs only this line of speech; the exception does not reach
    // the hit handling.
    try {
        weights = GameDefine::GameMethod::ResolveToFloatList(row->n32Script1Rate, ',');
        names = GameDefine::GameMethod::ResolveToStrList(row->un32Script1, ',');
    } catch (const std::exception& e) {
        Debugger::LogError(std::string("monster line table: ") + e.what());
        return;
    }
    // Table rates are offset by 90000 and scaled by 100: 95000 becomes a weight of 50.
    for (float& w : weights) w = (w - 90000) / 100;
    const int index = GameDefine::GameMethod::RandProbablityIndex(weights);
    // The rates and names come from separate columns that may differ in length, so the index is
    // checked against the names; a negative one means nothing was picked.
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    auto clip = engine::Resources::Load<engine::AudioClip>(
        std::string(GameDefine::AudioDefine::PATH_JUNGLE_MONSTER_BE_ATK_SOUND) + names[static_cast<std::size_t>(index)]);
    audio.PlayHeroLinesAudio(GameObjGUID, clip);
}

void Ientity::PlayDeadSound() {
    std::string name;
    if (entityType == EntityType::Player) {
        if (const HeroConfigInfo* hero = ConfigReader::GetHeroInfo(NpcGUIDType)) name = hero->HeroDeathSould;
    } else if (const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(NpcGUIDType)) {
        name = npc->NpcDeathSould;
    }
    // An empty name, also the result of a missing row, and "0" both mean no death sound.
    if (name.empty() || name == "0") return;
    auto clip = engine::Resources::Load<engine::AudioClip>(std::string(GameDefine::AudioDefine::PATH_HERO_DEADSOUND) + name);
    Vantrel::AudioManager::Instance().PlayEffectAudio(clip);
}

}  // namespace Vantrel::GameEntity

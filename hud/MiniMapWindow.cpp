/*
 * Keeps one pooled icon per unit id, and pooled warning marks for attacked tutorial units, all
 * driven by events. InitWidget builds the ground picture that icons hang from; InitGameMap then
 * turns the panel and sets mInited, without which no icon is added. Add events and the periodic
 * refresh create icons, and the refresh also moves them and drops those of dead units. Such
 * changes raise mapStateChanged_, which SendMapState turns into a single broadcast. Attack events
 * separately drive the voice and sound timers.
 */
#include "hud/MiniMapWindow.h"

#include <algorithm>
#include <cmath>

#include "battle/EntityManager.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/MapLoadConfig.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameObjectPool.h"
#include "core/LoadUiResource.h"
#include "core/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "hud/HudReport.h"
#include "hud/UIMiniMapElement.h"
#include "tutorial/tips/SceneGuideTaskManager.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

using GameDefine::GameConstDefine;
using GameEntity::EntityCampType;
using GameEntity::EntityManager;
using GameEntity::EntityType;
using GameEntity::ENPCCateChild;
using GameEntity::Ientity;
using GameEntity::PlayerManager;

namespace {
// Callers read the model's transform after this test, so it has to rule out a missing model as
// well as a hidden one.
bool ActiveModel(const Ientity& e) { return e.realObject && e.realObject->activeInHierarchy(); }

// The refresh walk skips all other kinds, so their icons are neither created, moved nor removed
// there and depend on OnAddMapEvent and OnRemoveMapEvent.
bool Moving(const Ientity& e) {
    return e.entityType == EntityType::Soldier || e.entityType == EntityType::Player ||
           e.entityType == EntityType::AltarSoldier;
}

// Type 21017 is also let past the kind test in OnWarningEvent; the other two reach the mark only
// when they are buildings or players.
bool IsTutorialUnit(std::int32_t type) { return type == 21017 || type == 21024 || type == 21025; }

bool OnTutorialMap() {
    return GuideDate::SceneGuideTaskManager::Instance().IsNewsGuide() != GuideDate::SceneGuideType::NoGuide;
}
}  // namespace

MiniMapWindow::MiniMapWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameConstDefine::LoadMiniMapUI;
    mResident = false;
}

// These two listeners stay from Init to Realse, because Show is itself reached through one of
// them. The map events have their own pair, OnAddListener and OnRemoveListener.
void MiniMapWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &MiniMapWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &MiniMapWindow::Hide));
}

void MiniMapWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &MiniMapWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &MiniMapWindow::Hide));
}

// Starts from empty tables; returning objects to the pool is the part of RealseWidget. The ground
// and the bounds are reset before the early returns, so a map without a row or picture leaves
// mMapGround empty and AddMapElement refuses its icons.
void MiniMapWindow::InitWidget() {
    mMapElementDic.Clear();
    IconsChanged();
    mMapWarningDic.Clear();
    mapStateChanged_ = false;
    // The largest size_t matches no real count, so the next report goes out even for a map with 0
    // icons.
    reportedIcons_ = static_cast<std::size_t>(-1);
    engine::GameObject* panel = Child("Hold/Panel");
    mMapPanel = panel ? panel->transform() : nullptr;
    mMapGround.reset();
    hasBounds_ = false;
    const MapInfo* row = MapLoadConfig::Instance().GetMapInfo(Model::GameUserModel::Instance().GameMapID);
    if (!row || !panel) return;
    engine::GameObject* ground =
        LoadUiResource::AddChildObject(panel->transform(), std::string(GameConstDefine::GuisPlay) + row->mMiniMap);
    if (!ground) return;
    ground->transform()->setLocalPosition({-150, -100, 0});
    ground->transform()->setLocalRotation(engine::Quaternion::identity());
    mMapGround = ground->transform();
    // Corners 0 and 2 lie opposite each other and serve as minimum and maximum; std::clamp in
    // MapPoint relies on corner 0 being the lower in x and y. Without a widget hasBounds_ stays
    // false and positions pass unclamped.
    if (const auto* picture = ground->GetComponent<engine::ui::Widget>()) {
        const auto corners = picture->localCorners();
        boundsMin_ = {corners[0].x, corners[0].y};
        boundsMax_ = {corners[2].x, corners[2].y};
        hasBounds_ = true;
    }
}

// Objects go back under the resPath stored when they were taken, and the entries are cleared
// afterwards, since they are what leads to the objects.
void MiniMapWindow::RealseWidget() {
    ReleaseAll();
    for (auto [id, mark] : mMapWarningDic)
        if (mark) GameObjectPool::Instance().ReleaseGO(mark->resPath, mark->gameObject(), PoolObjectType::POT_MiniMap);
    mMapWarningDic.Clear();
    hasBounds_ = false;
    // A pending notice is dropped, as this window has no icons left to answer it.
    mapStateChanged_ = false;
}

void MiniMapWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_InitMiniMap, Callback<>(this, &MiniMapWindow::InitGameMap));
    EventCenter::AddListener(EGameEvent::eGameEvent_AddMiniMap,
                             Callback<std::shared_ptr<Ientity>>(this, &MiniMapWindow::OnAddMapEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_RemoveMiniMap,
                             Callback<std::uint64_t>(this, &MiniMapWindow::OnRemoveMapEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_UpdateMiniMap, Callback<>(this, &MiniMapWindow::OnUpdateMapEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_BroadcastBeAtk,
                             Callback<std::uint64_t, std::uint32_t, std::uint64_t>(this, &MiniMapWindow::OnWarningEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_RemoveMiniWarning,
                             Callback<std::uint64_t>(this, &MiniMapWindow::OnRemoveWarning));
}

// Keep this in step with OnAddListener: an event registered there but not removed here would leave
// the event centre holding a callback to this window.
void MiniMapWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InitMiniMap, Callback<>(this, &MiniMapWindow::InitGameMap));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AddMiniMap,
                                Callback<std::shared_ptr<Ientity>>(this, &MiniMapWindow::OnAddMapEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RemoveMiniMap,
                                Callback<std::uint64_t>(this, &MiniMapWindow::OnRemoveMapEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateMiniMap,
                                Callback<>(this, &MiniMapWindow::OnUpdateMapEvent));
    EventCenter::RemoveListener(
        EGameEvent::eGameEvent_BroadcastBeAtk,
        Callback<std::uint64_t, std::uint32_t, std::uint64_t>(this, &MiniMapWindow::OnWarningEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RemoveMiniWarning,
                                Callback<std::uint64_t>(this, &MiniMapWindow::OnRemoveWarning));
}

// A spectator account counts both camps as its own, so heroes and soldiers are green throughout.
// With neither a spectator account nor a local player, own is false and they are all red.
const char* MiniMapWindow::IconPath(const Ientity& entity) {
    PlayerManager* players = PlayerManager::Instance;
    const auto* local = players ? players->LocalPlayer.get() : nullptr;
    const auto* account = players ? players->LocalAccount.get() : nullptr;
    const bool spectator = account && account->ObType == GameDefine::ObPlayerOrPlayer::PlayerObType;
    const bool own = spectator || (local && entity.EntityCamp == local->EntityCamp);
    switch (entity.entityType) {
        case EntityType::Player:
            return own ? GameConstDefine::PlayerMapGameObject_Green : GameConstDefine::PlayerMapGameObject_Red;
        case EntityType::Soldier:
        case EntityType::AltarSoldier:
            return own ? GameConstDefine::SoldierMapGameObject_Green : GameConstDefine::SoldierMapGameObject_Red;
        default: break;
    }
    // Other entity kinds are told apart by their NPC child kind, and own plays no part. An
    // unlisted child gives null, which makes AddMapElement refuse the icon.
    switch (entity.NPCCateChild) {
        case ENPCCateChild::eNPCChild_SmallMonster: return GameConstDefine::NpcMinimapCreepsIconSmall;
        case ENPCCateChild::eNPCChild_HugeMonster: return GameConstDefine::NpcMinimapCreepsIconHuge;
        case ENPCCateChild::eNPCChild_BUILD_Altar: return GameConstDefine::NpcMinimapBarracksIcon;
        case ENPCCateChild::eNPCChild_BUILD_Base: return GameConstDefine::NpcMinimapBaseIcon;
        case ENPCCateChild::eNPCChild_BUILD_Shop: return GameConstDefine::NpcMinimapShopIcon;
        case ENPCCateChild::eNPCChild_BUILD_Tower: return GameConstDefine::NpcMinimapTowerIcon;
        default: return nullptr;
    }
}

void MiniMapWindow::ReleaseAll() {
    for (auto [id, icon] : mMapElementDic)
        if (icon) GameObjectPool::Instance().ReleaseGO(icon->resPath, icon->gameObject(), PoolObjectType::POT_MiniMap);
    mMapElementDic.Clear();
    // Clearing invalidates the entry pointers kept in iconHints_; the new version stops the next
    // refresh from following them.
    IconsChanged();
}

// Rebuilds the icons from nothing: the old ones go back first, because AddMapElement rejects an id
// that is already listed. The panel is set up before the walk over the units, because
// OnAddMapEvent adds nothing until mInited is true.
void MiniMapWindow::InitGameMap() {
    ReleaseAll();
    PlayerManager* players = PlayerManager::Instance;
    const auto* local = players ? players->LocalPlayer.get() : nullptr;
    const MapInfo* row = MapLoadConfig::Instance().GetMapInfo(Model::GameUserModel::Instance().GameMapID);
    // The pose is set once per enabling, since OnEnable clears mInited; a repeated event keeps it.
    // Without a row or a panel mInited stays false and the loop below adds nothing.
    if (row && !mInited && mMapPanel) {
        // A missing local player counts as not camp A. The two sides differ by half a turn: for
        // camera type 1, 45 degrees against 225.
        const bool campA = local && local->EntityCamp == EntityCampType::CampTypeA;
        float angle;
        engine::Vector3 at;
        if (row->mCameraType == 1) {
            angle = campA ? 45.0f : 225.0f;
            at = {-116, -40, 0};
        } else {
            angle = campA ? 0.0f : 180.0f;
            at = {-130, -66, 0};
        }
        mMapPanel->setLocalEulerAngles({0, 0, angle});
        mMapPanel->setLocalPosition(at);
        mInited = true;
    }
    for (auto [id, entity] : EntityManager::AllEntitys) OnAddMapEvent(entity);
    SendMapState();
    ReportIcons();
}

void MiniMapWindow::OnAddMapEvent(std::shared_ptr<Ientity> entity) {
    if (!entity || !ActiveModel(*entity) || entity->IsDead()) return;
    // Camp -1 still gets an icon, while -2 and below do not; the refresh applies the same limit.
    if (static_cast<int>(entity->EntityCamp) < -1 || !mInited) return;
    if (AddMapElement(entity)) mapStateChanged_ = true;
}

void MiniMapWindow::SendMapState() {
    if (!mapStateChanged_) return;
    // Lowered before the broadcast, so a listener that adds or removes a mark raises it again and
    // that change goes out next time instead of being lost.
    mapStateChanged_ = false;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeMapState);
}

// Covers single add and remove events, which raise the flag without sending; InitGameMap and the
// refresh send for themselves.
void MiniMapWindow::Update(float) { SendMapState(); }

// True means a new icon entered the table. The caller must have checked that realObject exists, as
// its position is read here. A duplicate id, a missing ground, a unit without a layout or an empty
// pool result gives false and changes nothing.
bool MiniMapWindow::AddMapElement(const std::shared_ptr<Ientity>& entity) {
    if (mMapElementDic.ContainsKey(entity->GameObjGUID) || !mMapGround) return false;
    const char* path = IconPath(*entity);
    if (!path) return false;
    // Taken inactive and activated once set up: its enable-time work runs after the set-up,
    // as a deactivation and reactivation of an active one would make it run.
    engine::GameObject* go = GameObjectPool::Instance().GetGOInactive(path);
    if (!go) return false;
    auto* icon = go->GetComponent<UIMiniMapElement>();
    if (!icon) icon = go->AddComponent<UIMiniMapElement>();
    go->transform()->SetParent(mMapGround.get(), false);
    // A reused object may carry its former scale, so it is set back to one under the new parent.
    go->transform()->setLocalScale(engine::Vector3::one());
    // Kept for the release, which needs the path the object was taken with; asking IconPath again
    // could give another one after a change of camp.
    icon->resPath = path;
    const engine::Vector3 p = entity->realObject->transform()->position();
    icon->CreateMiniMapElement(entity->GameObjGUID, p.x, p.y, p.z);
    go->SetActive(true);
    mMapElementDic.Set(entity->GameObjGUID, icon);
    IconsChanged();
    return true;
}

// The object goes back to the pool before its entry is removed, since the entry leads to it. An
// entry whose object is already gone is still removed, and an unknown id changes nothing.
void MiniMapWindow::RemoveElement(std::uint64_t id, bool notify) {
    engine::Ref<UIMiniMapElement>* icon = mMapElementDic.Find(id);
    if (!icon) return;
    if (UIMiniMapElement* e = icon->get())
        GameObjectPool::Instance().ReleaseGO(e->resPath, e->gameObject(), PoolObjectType::POT_MiniMap);
    mMapElementDic.Remove(id);
    IconsChanged();
    if (notify) mapStateChanged_ = true;
}

void MiniMapWindow::OnRemoveMapEvent(std::uint64_t id) {
    RemoveElement(id, true);
    ReportIcons();
}

// Walks the units from last to first: a dead one loses its icon, one without an icon gets one, and
// the rest are moved. The hints spare the dictionary look-ups as long as the set of icons and the
// order of the walk stand still.
void MiniMapWindow::OnUpdateMapEvent() {
    auto& all = EntityManager::AllEntitys;
    // One hint per unit in walk order: its icon's entry as the last refresh found it.
    if (iconHints_.size() < all.Count()) iconHints_.resize(all.Count());
    // Taken after the resize, which may move the storage.
    IconHint* const hints = iconHints_.data();
    const std::size_t hintCount = iconHints_.size();
    // Used when units added during the walk carry the count past the prepared hints, so that no
    // write goes beyond the vector.
    IconHint spare;
    std::size_t walked = 0;
    // Only adding or removing an icon runs other code (the icons' listeners): where the
    // walk ends is looked up again after either.
    auto first = all.begin();
    for (auto it = all.end(); it != first;) {
        --it;
        const std::shared_ptr<Ientity>& entity = it.value();
        if (!entity || !Moving(*entity)) continue;
        engine::GameObject* model = entity->realObject.get();
        if (!model || !model->activeInHierarchy()) continue;
        const std::uint64_t id = it.key();
        if (entity->IsDead()) {
            RemoveElement(id, true);
            first = all.begin();
            continue;
        }
        // A place is used up only by a living, moving unit with an active model. When one drops
        // out, the units after it meet a neighbour's hint; the id test rejects it, and the look-up
        // rewrites the place.
        IconHint& hint = walked < hintCount ? hints[walked] : spare;
        ++walked;
        engine::Ref<UIMiniMapElement>* icon =
            hint.version == iconsVersion_ && hint.id == id ? hint.icon : mMapElementDic.Find(id);
        hint = {id, iconsVersion_, icon};
        if (!icon) {
            // Death and a hidden model were ruled out above, so the remaining tests of
            // OnAddMapEvent are made here. A refused unit leaves a null hint, which leads back
            // into this branch and tries again at the next refresh.
            if (mInited && static_cast<int>(entity->EntityCamp) >= -1 && AddMapElement(entity)) mapStateChanged_ = true;
            first = all.begin();
            icon = mMapElementDic.Find(id);
            hint = {id, iconsVersion_, icon};
            // The listeners of the new icon ran: take the model again.
            model = entity->realObject.get();
            if (!model) continue;
        }
        UIMiniMapElement* mark = icon ? icon->get() : nullptr;
        // Camps -1 and 0 may own an icon but are not moved here; camps from 1 upwards are.
        if (!mark || static_cast<int>(entity->EntityCamp) <= 0) continue;
        if (engine::GameObject* go = mark->gameObject())
            go->transform()->setLocalPosition(MapPoint(model->transform()->position()));
    }
    SendMapState();
    ReportIcons();
}

// Reports when the number of icons differs from the last report, so the once-a-second refresh does
// not repeat an unchanged line.
void MiniMapWindow::ReportIcons() {
    if (!Hud::Reporting() || mMapElementDic.Count() == reportedIcons_) return;
    reportedIcons_ = mMapElementDic.Count();
    int green = 0, red = 0, other = 0;
    for (auto [id, icon] : mMapElementDic) {
        // Entries whose object is gone still count in the total but in none of the three groups,
        // so the groups can add up to less.
        if (!icon) continue;
        const std::string& p = icon->resPath;
        // The side is read from the layout path, so these totals depend on hero and soldier paths
        // containing these words.
        if (p.find("Green") != std::string::npos) ++green;
        else if (p.find("Red") != std::string::npos) ++red;
        else ++other;
    }
    Hud::Report("minimap", std::to_string(reportedIcons_) + " icons (" + std::to_string(green) + " own side, " +
                               std::to_string(red) + " enemy, " + std::to_string(other) + " monsters and buildings)");
}

void MiniMapWindow::PlayWarning(const char* path, const char* what) {
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::ASSET, "Resources");
    // A missing asset or clip only skips the sound; the report below is made either way.
    if (auto clip = unit ? unit->AssetAs<engine::AudioClip>() : nullptr) AudioManager::Instance().PlayEffectAudio(clip);
    Hud::Report("warning", what);
}

// One hit can have two results: a mark on the map for a tutorial unit, and the voice or alert
// sound for a living building. Both need a damaging hit on a unit of the local player's camp whose
// model is active, so without a local player nothing happens.
void MiniMapWindow::OnWarningEvent(std::uint64_t, std::uint32_t hitId, std::uint64_t targetId) {
    const SkillAccountConfig* hit = ConfigReader::GetSkillAccountCfg(hitId);
    if (!hit || !hit->isDmgEffect) return;
    std::shared_ptr<Ientity> target = EntityManager::Find(targetId);
    PlayerManager* players = PlayerManager::Instance;
    const auto* local = players ? players->LocalPlayer.get() : nullptr;
    if (!target || !local || !target->IsSameCamp(local->EntityCamp) || !ActiveModel(*target)) return;
    const bool tutorial = OnTutorialMap();
    const auto type = static_cast<std::int32_t>(target->ObjTypeID);
    const bool building = target->entityType == EntityType::Building;
    if (!building && target->entityType != EntityType::Player && !(tutorial && type == 21017)) return;

    if (tutorial && IsTutorialUnit(type) && !target->IsDead() && mMapGround) {
        const engine::Vector3 at = MapPoint(target->realObject->transform()->position());
        // A mark still on the map is only moved. One that is listed but whose object is gone falls
        // to the other branch and is replaced under the same id.
        if (engine::Ref<UIMiniMapInterfaceWarning>* mark = mMapWarningDic.Find(targetId); mark && *mark) {
            (*mark)->transform()->setLocalPosition(at);
        } else if (engine::GameObject* go = GameObjectPool::Instance().GetGO(GameConstDefine::MapWarning)) {
            auto* w = go->GetComponent<UIMiniMapInterfaceWarning>();
            if (!w) w = go->AddComponent<UIMiniMapInterfaceWarning>();
            go->transform()->SetParent(mMapGround.get(), false);
            go->transform()->setLocalScale(engine::Vector3::one());
            w->resPath = GameConstDefine::MapWarning;
            const engine::Vector3 p = target->realObject->transform()->position();
            w->CreateMiniMapElement(targetId, p.x, p.y, p.z);
            mMapWarningDic.Set(targetId, w);
        }
    }

    // Units other than buildings came this far only for the mark.
    if (!building || target->IsDead()) return;
    const float t = engine::Time::time();
    if (mIsFirstAttack) {
        // The first voice of the run counts as the voice that the alert sounds follow.
        mIsFirstAttack = false;
        PlayWarning(GameConstDefine::WarningBuildingVoice, "our base is under attack");
        mTimeBuildingWarning = t;
        hasPlayWaringVoice = true;
        hasPlayWarningSound = true;
        return;
    }
    if (mTimeBuildingWarning == 0) mTimeBuildingWarning = t;
    // Voice and sounds all move mTimeBuildingWarning, so the voice needs 20 seconds in which
    // neither played. With the last sound at 113, a hit at 133 speaks, while one at 132 gives just
    // the alert sound.
    if (t - mTimeBuildingWarning >= mWarningVoice) {
        PlayWarning(GameConstDefine::WarningBuildingVoice, "our base is under attack");
        mTimeBuildingWarning = t;
        hasPlayWaringVoice = true;
        hasPlayWarningSound = true;
    }
    // mIsFirstWarning makes short and long gaps alternate. After a first voice at 100, a hit at
    // 101 sounds and sets it, and hits up to 111 stay silent. One at 112 sounds through the branch
    // below and clears it, so a hit at 113 sounds again.
    if (t - mTimeBuildingWarning <= mWarningSound && hasPlayWaringVoice && !mIsFirstWarning) {
        PlayWarning(GameConstDefine::WarningBuildingSound, "alert sound");
        mTimeBuildingWarning = t;
        mIsFirstWarning = true;
    }
    // Reads the time as the steps above left it: a hit that has just spoken or sounded has a gap
    // of 0 and does not sound here as well.
    if (t - mTimeBuildingWarning > mWarningSound && hasPlayWarningSound) {
        PlayWarning(GameConstDefine::WarningBuildingSound, "alert sound");
        mIsFirstWarning = false;
        mTimeBuildingWarning = t;
    }
}

// The entry goes even when its object is already gone. iconsVersion_ is left alone, because the
// hints point into mMapElementDic and not into this table.
void MiniMapWindow::OnRemoveWarning(std::uint64_t id) {
    engine::Ref<UIMiniMapInterfaceWarning>* mark = mMapWarningDic.Find(id);
    if (!mark) return;
    if (UIMiniMapInterfaceWarning* w = mark->get())
        GameObjectPool::Instance().ReleaseGO(w->resPath, w->gameObject(), PoolObjectType::POT_MiniMap);
    mMapWarningDic.Remove(id);
    mapStateChanged_ = true;
}

}  // namespace Vantrel::View

// The numbers of a battle: health and mana, fighting attributes, level and experience,
// kills, deaths, CP, the death timer and bought rebirths, every hero's items, destroyed
// buildings, the altars' soldier icons, the final result and the personal reward.
//
// CP arrives in thousandths and is divided by 1000 (integer division) before any use;
// times arrive in milliseconds and are divided by 1000 as floats.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GSToGC.pb.h"
#include "battle/BattleingData.h"
#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/CEvent.h"
#include "core/CTools.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SafeMath.h"
#include "game/handlers/BattleHandlerSupport.h"
#include "hud/AltarData.h"
#include "hud/AltarManager.h"
#include "hud/CPChanggeManager.h"
#include "hud/DeathCtrl.h"
#include "hud/GamePlayCtrl.h"
#include "hud/PackageData.h"
#include "hud/PlayerPersonData.h"
#include "hud/ScoreCtrl.h"
#include "hud/UIGameBattleInfo.h"
#include "hud/UIViewerBattleInfo.h"
#include "hud/UIViewerPersonInfo.h"
#include "hud/XueTiaoUI.h"
#include "net/CGLCtrl_GameLogic.h"

using namespace Vantrel::Network::BattleHandlers;
using GameDefine::BattleDataType;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameState::GameStateType;

namespace {

// The hero's plate as a hero plate. A plate of another kind on a hero stops the handler; a
// hero without a plate (no battle HUD) has nothing to refresh.
XueTiaoPlayer* PlayerBar(const Ientity& entity) {
    // The two cases are told apart by order: a missing plate returns null before the cast, so a
    // failed cast can only mean a plate of another kind, and that throws. Callers must therefore
    // be sure that the entity is a hero, because a monster's plate would end their handler.
    LifePlate* bar = entity.XueTiao.get();
    if (!bar) return nullptr;
    auto* player = dynamic_cast<XueTiaoPlayer*>(bar);
    if (!player) throw std::runtime_error("the plate of " + std::to_string(entity.GameObjGUID) + " is not a hero plate");
    return player;
}

// Tests the pointer before asking the entity, so a lookup that found nothing can be passed in
// directly.
bool IsPlayer(const std::shared_ptr<Ientity>& e) { return e && e->AsPlayer(); }

}  // namespace

// ---------------------------------------------------------------- health and mana

int CGLCtrl_GameLogic::OnNetMsg_NotifyHPChange(const GSToGC::HPChange& msg) {
    const GSToGC::HPChange* pMsg = &msg;
    // A guid that gives no entity ends the handler with the same 0 as a handled notice.
    std::shared_ptr<Ientity> entity = FindNoticed(pMsg->guid(), "HPChange");
    if (!entity) return 0;
    // Before the new health is stored: the monster's hurt voice reads the old one.
    if (pMsg->reason() != GSToGC::SkillHurt) entity->SetJungleMonsterBeAtkVoice();
    entity->UpdateHpChange(static_cast<std::uint8_t>(pMsg->reason()), static_cast<float>(pMsg->hp()));
    // The hero event goes out after the new health is stored, and for heroes alone; the play
    // controller on the next line is told about every entity, monsters and buildings included.
    if (std::shared_ptr<Iplayer> hero = AsPlayer(entity)) EventCenter::Broadcast(EGameEvent::eGameEvent_HeroHpChange, hero);
    Vantrel::Ctrl::GamePlayCtrl::Instance().HpChange(entity);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMPChange(const GSToGC::MpChange& msg) {
    const GSToGC::MpChange* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindNoticed(pMsg->guid(), "MpChange");
    if (!entity) return 0;
    // Stored first, because UpdateMp takes no value and the listeners are handed just the hero:
    // both depend on what the entity already holds.
    entity->SetMp(static_cast<float>(pMsg->mp()));
    if (std::shared_ptr<Iplayer> hero = AsPlayer(entity)) {
        if (XueTiaoPlayer* bar = PlayerBar(*hero)) bar->UpdateMp();
        EventCenter::Broadcast(EGameEvent::eGameEvent_HeroMpChange, hero);
    }
    Vantrel::Ctrl::GamePlayCtrl::Instance().MpChange(entity);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHpInfo(const GSToGC::NotifyHPInfo& msg) {
    const GSToGC::NotifyHPInfo* pMsg = &msg;
    using Row = GSToGC::NotifyHPInfo::HPInfo;
    // Rows are keyed by the entity they resolve to, so of two rows for one entity, say 50 and then
    // 30 health, just the 30 is applied. Rows with unknown guids all share the null key, which is
    // why the row handler looks the entity up again and returns on null.
    ForLastRowPerKey(
        pMsg->hpinfo(), [](const Row& r) { return FindEntity(r.guid()).get(); },
        [](const Row& info) {
            std::shared_ptr<Ientity> entity = FindEntity(info.guid());
            if (!entity) return;
            entity->SetHp(static_cast<float>(info.curhp()));
            entity->SetHpMax(static_cast<float>(info.maxhp()));
            // Refreshes once, after both the current and the maximum value are in place, so no
            // display is drawn from a new health against an old maximum.
            entity->OnUpdateHp();
        });
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMpInfo(const GSToGC::NotifyMPInfo& msg) {
    const GSToGC::NotifyMPInfo* pMsg = &msg;
    using Row = GSToGC::NotifyMPInfo::MPInfo;
    // Same keying as for health: the last row per entity counts, and unknown guids fall together
    // under null and are dropped by the check inside.
    ForLastRowPerKey(
        pMsg->mpinfo(), [](const Row& r) { return FindEntity(r.guid()).get(); },
        [](const Row& info) {
            std::shared_ptr<Ientity> entity = FindEntity(info.guid());
            if (!entity) return;
            entity->SetMp(static_cast<float>(info.curmp()));
            entity->SetMpMax(static_cast<float>(info.maxmp()));
            // This check has to stay in front of PlayerBar, which throws for a plate that is not a
            // hero's. The list may name monsters too; they get their mana stored and no bar
            // refresh.
            if (IsPlayer(entity)) {
                if (XueTiaoPlayer* bar = PlayerBar(*entity)) bar->UpdateMp();
            }
        });
    return 0;
}

// ---------------------------------------------------------------- attributes, level, experience

int CGLCtrl_GameLogic::OnNetMsg_NotifyFightPropertyInfo(const GSToGC::NotifyAFPData& msg) {
    const GSToGC::NotifyAFPData* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    if (!entity) return 0;
    using T = GSToGC::NotifyAFPData;
    // The key is the attribute type, so a type listed twice takes effect once, with its last
    // value. That matters for the cases below that send an event or touch the animation as well as
    // store a number.
    ForLastRowPerKey(pMsg->info(), [](const T::FPInfo& r) { return static_cast<int>(r.type()); }, [&](const T::FPInfo& info) {
        const int value = info.value();
        // Most fields are floats and take v; the cases that need the whole number, such as the
        // move speed and the cooldown reduction, use value.
        const auto v = static_cast<float>(value);
        switch (info.type()) {
            case T::PhyAttack: entity->PhyAtk = v; break;
            case T::MagicAttack: entity->MagAtk = v; break;
            case T::PhyDefense: entity->PhyDef = v; break;
            case T::MagicDefense: entity->MagDef = v; break;
            case T::MoveSpeed: entity->OnEntityMoveSpeedChange(value); break;
            case T::AttackSpeed:
                entity->AtkSpeed = v;
                // The animation factor is the inverse of the value in thousandths: 2000 gives 0.5
                // and 500 gives 2.0. Zero is caught first and plays at 1.0, since dividing by it
                // would give an infinite speed. Without a RealEntity the value is still stored,
                // but no animation is changed.
                if (entity->RealEntity) entity->RealEntity->SetAttackAnimationSpd(value == 0 ? 1.0f : 1.0f / (v / 1000.0f));
                break;
            case T::MaxHP:
                entity->SetHpMax(v);
                // Any kind of plate is redrawn here, through the base type, so unlike PlayerBar
                // this cannot throw for a monster or a building.
                if (LifePlate* bar = entity->XueTiao.get()) bar->SetXueTiaoInfo();
                break;
            case T::MaxMP: entity->SetMpMax(v); break;
            case T::HPRecoverRate: entity->HpRecover = v; break;
            case T::MPRecoverRate: entity->MpRecover = v; break;
            case T::ReliveTime: entity->RebornTime = v; break;
            case T::AttackDist:
                // The division is done on integers before the cast, so the fraction is lost: 250
                // becomes 2.0, not 2.5.
                entity->AtkDis = static_cast<float>(value / 100);
                // Sent without saying whose range changed, and for any entity, so a listener has
                // to read the range it cares about itself.
                EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerRange);
                break;
            case T::CooldownReduce: entity->CooldownReduce = value; break;
            // A type without a case of its own is passed over and the remaining rows still apply.
            default: break;
        }
    });
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroInfo(const GSToGC::NotifyHeroInfo& msg) {
    const GSToGC::NotifyHeroInfo* pMsg = &msg;
    // Level, experience and fury belong to heroes, so the entity has to pass RequirePlayer; when
    // no hero comes back nothing is changed and no event is sent.
    std::shared_ptr<Iplayer> hero = RequirePlayer(FindEntity(pMsg->guid()));
    if (!hero) return 0;
    hero->SetLevel(pMsg->level());
    hero->SetExp(static_cast<float>(pMsg->exp()));
    hero->SetFuryState(static_cast<GameDefine::EFuryState>(pMsg->fury()));
    // The bar calls take no values, so they must follow the setters above. A hero without a plate
    // skips them and the event still goes out.
    if (XueTiaoPlayer* bar = PlayerBar(*hero)) {
        bar->UpdateLevel();
        bar->SetXueTiaoInfo();
    }
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroInfoChange, hero);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyExpInfo(const GSToGC::Exp& msg) {
    // The notice is applied without reading any guid from it: it concerns the local hero, and is
    // dropped while there is none.
    std::shared_ptr<Iselfplayer> self = LocalPlayer();
    if (!self) return 0;
    const GSToGC::Exp* pMsg = &msg;
    self->SetExp(static_cast<float>(pMsg->exp()));
    return 0;
}

// The message is taken by value on purpose: the routine is suspended several times, and a
// reference to the caller's message could dangle after the first wait. The copy lives in the
// coroutine's own frame, so pMsg stays valid to the end.
engine::Routine CGLCtrl_GameLogic::LvInfoCoroutine(GSToGC::LevelInfo msg) {
    const GSToGC::LevelInfo* pMsg = &msg;
    const std::uint64_t guid = pMsg->guid();
    const int level = pMsg->level();
    engine::WaitForNextFrame first;
    co_await first;
    // Looked up after the first wait, so an entity registered during that frame is still found.
    // The shared pointer then keeps the object alive over the later waits, and it is not looked up
    // again.
    std::shared_ptr<Ientity> entity = FindEntity(guid);
    if (entity) {
        // The stored level still has to be the old one here, since the comparison decides whether
        // this is a level-up. An unchanged level costs one more frame and shows nothing; a changed
        // one plays effect and sound over two more frames.
        if (entity->Level == level) {
            engine::WaitForNextFrame unchanged;
            co_await unchanged;
        } else {
            Vantrel::Effect::EffectManager::Instance().CreateTimeBasedEffect("effect/other/shengji", 10, entity);
            engine::WaitForNextFrame effectShown;
            co_await effectShown;
            // Fetched after the wait and not before it, because the local hero may have changed or
            // gone in the meantime.
            std::shared_ptr<Iselfplayer> self = LocalPlayer();
            // The sound is played just when the entity stands within 30 units of the local hero's
            // object; without a local hero or its object there is nothing to measure from, and it
            // stays silent.
            if (self && self->realObject && entity->GetDistanceToPos(self->realObject->transform()->position()) <= 30.0f)
                Vantrel::AudioManager::Instance().PlayEffectAudio(LoadClip(GameDefine::AudioDefine::PATH_LEVELUP_SOUND));
            engine::WaitForNextFrame soundPlayed;
            co_await soundPlayed;
        }
        // Written after both branches, so the new level appears on the plate once the effect and
        // sound have been started. Moving it above the comparison would make every notice look
        // unchanged.
        entity->SetLevel(level);
        // A plain cast instead of PlayerBar: entities of any kind can gain a level here, and a
        // missing or different plate is skipped without throwing.
        if (auto* bar = dynamic_cast<XueTiaoPlayer*>(entity->XueTiao.get())) bar->UpdateLevel();
    }
    // From here on the guid is enough: panels and scoreboard take the level even when no entity
    // was found. Either panel may be absent.
    if (UIGameBattleInfo* panel = UIGameBattleInfo::Instance.get()) panel->SetLevelInfo(guid, level);
    if (UIViewerBattleInfo* panel = UIViewerBattleInfo::Instance.get()) panel->SetLevelInfo(guid, level);
    // The two trailing zeros are the slot and item arguments, which carry something just for the
    // Goods type.
    BattleingData::Instance().AddPlayer(guid, level, BattleDataType::Level, 0, 0);
    EventCenter::Broadcast(EGameEvent::eGameEvent_AllPlayerLevel);
    // An entity that is not a hero sends no event, but an unknown guid does, with a null hero, so
    // listeners must be ready for that.
    if (!entity || IsPlayer(entity)) EventCenter::Broadcast(EGameEvent::eGameEvent_HeroLvChange, AsPlayer(entity));
}

// ---------------------------------------------------------------- kills, deaths, CP

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroKills(const GSToGC::HeroKills& msg) {
    const GSToGC::HeroKills* pMsg = &msg;
    // The scoreboard is written whether or not a panel exists, and before the event, so a listener
    // that reads the board finds the new count.
    BattleingData::Instance().AddPlayer(pMsg->guid(), pMsg->kills(), BattleDataType::Kills, 0, 0);
    if (UIGameBattleInfo* panel = UIGameBattleInfo::Instance.get()) panel->SetKillInfo(pMsg->guid(), pMsg->kills());
    if (UIViewerBattleInfo* panel = UIViewerBattleInfo::Instance.get()) panel->SetKillInfo(pMsg->guid(), pMsg->kills());
    EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyChangeKills);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurDeadTimes(const GSToGC::CurDeadTimes& msg) {
    const GSToGC::CurDeadTimes* pMsg = &msg;
    // Outside the play state the whole notice is dropped, scoreboard included. The kills handler
    // has no such check.
    if (CurrentState() != GameStateType::GS_Play) return 0;
    BattleingData::Instance().AddPlayer(pMsg->objguid(), pMsg->deadtimes(), BattleDataType::Deaths, 0, 0);
    if (UIGameBattleInfo* panel = UIGameBattleInfo::Instance.get()) panel->SetDeadInfo(pMsg->objguid(), pMsg->deadtimes());
    if (UIViewerBattleInfo* panel = UIViewerBattleInfo::Instance.get()) panel->SetDeadInfo(pMsg->objguid(), pMsg->deadtimes());
    // Besides the count, a death is handed on as a kill message, with the fallen hero, the guid
    // given as the reason, the killer's camp and the title.
    Vantrel::MsgInfoManager::Instance().SetKillDeathPlayer(
        static_cast<std::uint8_t>(pMsg->herostate()), pMsg->killer_camp(), pMsg->objguid(), pMsg->reasonheroguid(),
        pMsg->ifaced(), static_cast<GameDefine::EHeroKillTitle>(pMsg->herotitle()));
    EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyChangeDeaths);
    EventCenter::Broadcast(EGameEvent::eGameEvent_AllPlayerDeaths);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurCP(const GSToGC::CurCP& msg) {
    const GSToGC::CurCP* pMsg = &msg;
    // The remainder is dropped and not carried over: 2999 counts as 2.
    const std::int32_t p = pMsg->person_cp() / 1000;
    const std::int32_t t = pMsg->team_cp() / 1000;
    std::shared_ptr<Iselfplayer> self = LocalPlayer();
    // Two audiences: when the local account plays and has a hero, the totals go to that hero;
    // otherwise they go to the viewer panel, if there is one, under the target's guid. The
    // scoreboard below is written in both cases.
    if (self && LocalAccountPlays()) {
        // The event carries the new totals as parameters because it is sent before the hero's own
        // fields are written; a listener should take the amounts from it and not from the hero.
        Vantrel::CEvent evt(EGameEvent::eGameEvent_NotifyChangeCp);
        evt.AddParam("Cp", p);
        evt.AddParam("TeamCp", t);
        EventCenter::SendEvent(evt);
        self->SetCp(static_cast<float>(p));
        self->SetTeamCp(static_cast<float>(t));
    } else if (UIViewerBattleInfo* panel = UIViewerBattleInfo::Instance.get()) {
        panel->SetCpInfo(pMsg->targetguid(), p);
    }
    BattleingData::Instance().AddPlayer(pMsg->targetguid(), p, BattleDataType::Cp, 0, 0);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerCp);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCPChange(const GSToGC::PersonCPChange& msg) {
    const GSToGC::PersonCPChange* pMsg = &msg;
    // The floating gain needs both the manager and a local hero. The division applies here as
    // well, so a gain of 999 is shown as 0.
    if (CPChanggeManager::Instance && LocalPlayer()) {
        CPChanggeManager::Instance->CreateCPAdd(pMsg->cp() / 1000);
        EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);
    }
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerCp);
    return 0;
}

// ---------------------------------------------------------------- death timer and rebirth

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroRebornTimes(const GSToGC::RebornTimes& msg) {
    const GSToGC::RebornTimes* pMsg = &msg;
    // May be null for an unknown guid or an entity that is no hero. The handler goes on
    // regardless, so the person data and the event below can receive a null hero.
    std::shared_ptr<Iplayer> player = AsPlayer(FindNoticed(pMsg->masterguid(), "RebornTimes"));
    if (std::shared_ptr<Iselfplayer> self = LocalPlayer()) {
        auto& death = Vantrel::Ctrl::DeathCtrl::Instance();
        // The subtraction saturates: if the two clocks disagree, the result stops at the limit of
        // its type instead of wrapping round to a huge time.
        const auto elapsed = static_cast<float>(engine::SatSub(Vantrel::CTools::GetClientUTCMillisec(), pMsg->sendtimes()));
        death.SetTime(elapsed, static_cast<float>(pMsg->remain_times()) / 1000.0f, pMsg->gold(), pMsg->reborn_time(),
                      true);
        // Only the local hero's own revival time opens the death window.
        if (player == self) death.Enter();
    }
    // This copy is in whole seconds, cut off: 4999 milliseconds are stored as 4, while the death
    // window got 4.999 above.
    Vantrel::GameData::PlayerPersonData::Instance().SetDeathTime(player, pMsg->remain_times() / 1000);
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroDeathTime, player);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBuyRebornSuccess(const GSToGC::RebornSuccess& msg) {
    const GSToGC::RebornSuccess* pMsg = &msg;
    // Runs before the hero is looked up, so the window closes even when the guid finds nobody.
    Vantrel::Ctrl::DeathCtrl::Instance().Exit();
    std::shared_ptr<Iplayer> player = AsPlayer(FindEntity(pMsg->guid()));
    // A zero time ends the countdown in the person data; the event after it uses the same type as
    // the start of a countdown, so listeners tell the two apart by the time.
    Vantrel::GameData::PlayerPersonData::Instance().SetDeathTime(player, 0);
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroDeathTime, player);
    return 0;
}

// ---------------------------------------------------------------- heroes and items

int CGLCtrl_GameLogic::OnNetMsg_BroadcastBattleHeroInfo(const GSToGC::BroadcastBattleHeroInfo& msg) {
    const GSToGC::BroadcastBattleHeroInfo* pMsg = &msg;
    BattleingData& board = BattleingData::Instance();
    PlayerManager& players = Players();
    const bool plays = LocalAccountPlays();
    // Every hero takes the whole goods list, slot by slot: what that leaves is each slot's last
    // item, the slots in the order first named. Worked out once, so that a long list costs one
    // pass however many heroes take it.
    std::vector<std::pair<std::int32_t, std::int32_t>> slots;  // slot, item
    for (const auto& goods : pMsg->goodsinfo()) {
        // Checked before anything is collected, so a bad slot is logged once per row here and not
        // once per hero later.
        if (!HeroBattleInfo::IsGoodsSlot(goods.index())) {
            Debugger::LogError("scoreboard: item slot " + std::to_string(goods.index()) + " is not in the bag; ignored");
            continue;
        }
        // A later row for the same slot replaces the item but keeps the slot's place: rows (0,
        // 11), (2, 15), (0, 12) leave (0, 12), (2, 15). The linear search stays short because the
        // list cannot hold more entries than the bag has slots.
        auto at = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.first == goods.index(); });
        if (at == slots.end()) slots.emplace_back(goods.index(), goods.id());
        else at->second = goods.id();
    }
    // A hero named again only repeats what its last row says; a battle holds the heroes of its
    // seats, so heroes past that many are refused in one line.
    using HeroInfo = GSToGC::BroadcastBattleHeroInfo::HeroInfo;
    std::size_t heroes = 0, refused = 0;
    ForLastRowPerKey(pMsg->heroinfo(), [](const HeroInfo& info) { return info.guid(); }, [&](const HeroInfo& info) {
        // Tested before counting, so exactly kMostRoomAccounts different heroes get through and
        // later ones are just counted. Repeated rows for one guid do not use up a place, as they
        // are merged beforehand.
        if (heroes == PlayerManager::kMostRoomAccounts) {
            ++refused;
            return;
        }
        ++heroes;
        const EntityCampType camp = GameDefine::GameMethod::GetEntityCamp(info.campid());
        // The hero's scoreboard row is set up before the loop below adds items to it; keep this
        // order.
        board.AddInitPlayer(info.guid(), info.nickname(), info.kills(), info.deadtimes(), info.assist(), info.level(),
                            0, camp, info.heroid());
        for (const auto& [slot, item] : slots) board.AddPlayer(info.guid(), 0, BattleDataType::Goods, slot, item);

        std::shared_ptr<Iplayer> player;
        // Two keys are in use: the account is found by masterguid, while scoreboard and panels go
        // by the hero's guid. The pointer is copied, so player shares ownership, and an entry
        // holding null is treated like a missing one.
        if (const std::shared_ptr<Iplayer>* account = players.AccountDic.Find(info.masterguid())) player = *account;
        if (!player) {
            // A hero of no seat: a record of its own, not registered, with its battle numbers.
            player = players.HandleCreateEntity(info.masterguid(), EntityCampType::CampTypeNull);
            if (player->BattleData) {
                player->BattleData->Level = static_cast<std::uint32_t>(info.level());
                player->BattleData->HeadId = static_cast<std::uint32_t>(info.headid());
                player->BattleData->Hp = static_cast<std::uint32_t>(info.hp());
                player->BattleData->Mp = static_cast<std::uint32_t>(info.mp());
            }
        }
        // The battle panel is used when the local account plays. In every other case, including a
        // playing account whose battle panel is absent, the row goes to the viewer panel if that
        // exists.
        if (UIGameBattleInfo* panel = UIGameBattleInfo::Instance.get(); panel && plays) {
            panel->SetInfoInit(info.guid(), info.nickname(), info.level(), info.kills(), info.deadtimes(), camp);
        } else if (UIViewerBattleInfo* viewer = UIViewerBattleInfo::Instance.get()) {
            viewer->SetInfoInit(info.guid(), info.nickname(), info.level(), info.kills(), info.deadtimes(), camp,
                                info.campid());
        }
        // Stored before the events, so listeners that look the hero up in the person data find
        // this notice's values.
        Vantrel::GameData::PlayerPersonData::Instance().SetPersonInfo(player, info.campid());
        EventCenter::Broadcast(EGameEvent::eGameEvent_PersonInitInfo, player);
        EventCenter::Broadcast(EGameEvent::eGameEvent_SkillInfo, player);
        EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerCp);
        EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyChangeDeaths);
        EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyChangeKills);
        EventCenter::Broadcast(EGameEvent::eGameEvent_HeroInfoChange, player);
    });
    if (refused > 0)
        engine::Log::Warning("battle hero notice: " + std::to_string(refused) + " heroes past the " +
                             std::to_string(PlayerManager::kMostRoomAccounts) + " a battle holds; refused");
    // Done once after the last row, when all accepted heroes are recorded.
    if (UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get()) heads->SetInitCamearHead();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGoodsInfo(const GSToGC::NotifyGoodsInfo& msg) {
    const GSToGC::NotifyGoodsInfo* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindNoticed(pMsg->guid(), "NotifyGoodsInfo");
    std::shared_ptr<Iselfplayer> self = LocalPlayer();
    const bool plays = LocalAccountPlays();
    // A slot outside the bag or an item the tables do not know changes nothing; such rows are
    // counted and told in one line, however many a notice holds.
    using Goods = GSToGC::NotifyGoodsInfo::GoodsInfo;
    // Valid slots are 0 to 5. Item 0 is accepted without a table entry, so a row may name a slot
    // with no item in it; any other item must be in the table.
    const auto known = [](const Goods& goods) {
        return goods.pos() >= 0 && goods.pos() <= 5 &&
               (goods.tyepid() == 0 || ConfigReader::ItemXmlInfoDict().Find(goods.tyepid()));
    };
    std::size_t ignored = 0;
    const Goods* firstIgnored = nullptr;
    // The counter is raised just for unknown rows, and its old value 0 marks the first one. With
    // three bad rows the line names the first and adds "2 more rows". The pointer refers into the
    // message, which outlives this use.
    for (const Goods& goods : pMsg->info())
        if (!known(goods) && ignored++ == 0) firstIgnored = &goods;
    if (firstIgnored)
        Debugger::LogError("NotifyGoodsInfo: item " + std::to_string(firstIgnored->tyepid()) + " in slot " +
                           std::to_string(firstIgnored->pos()) + " is not known, ignored" +
                           (ignored > 1 ? " (and " + std::to_string(ignored - 1) + " more rows)" : std::string()));
    // A slot named again only repeats what its last row says.
    ForLastRowPerKey(pMsg->info(), [&](const Goods& goods) { return known(goods) ? goods.pos() : -1; }, [&](const Goods& goods) {
        // The last row of the -1 group reaches this point too, so the test has to be repeated.
        if (!known(goods)) return;
        const ItemConfigInfo* item = ConfigReader::ItemXmlInfoDict().Find(goods.tyepid());
        // Item 0 or any item without a table row has no cooldown to read, so the total falls back
        // to 0.
        const float total = item ? item->un32CdTime : 0.0f;
        // A negative remaining time is raised to 0 before the conversion: -200 gives 0.0, 2500
        // gives 2.5.
        const float last = static_cast<float>(goods.statetime() > 0 ? goods.statetime() : 0) / 1000.0f;
        if (plays && self) self->AddUserGameItems(goods.pos(), goods.tyepid(), goods.num(), last);
        // Items concern heroes: a registered object of another kind stops here.
        if (std::shared_ptr<Iplayer> hero = RequirePlayer(entity)) {
            Vantrel::GameData::PackageData::Instance().SetPackageData(hero, goods.pos(), goods.tyepid(), goods.num(),
                                                                      total, last);
            EventCenter::Broadcast(EGameEvent::eGameEvent_PackageBuyInfo, hero);
        }
        EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateUserGameItems);
        if (goods.ifcomposed())
            Vantrel::AudioManager::Instance().PlayEffectAudio(LoadClip(GameDefine::AudioDefine::ITEMCOMBINESOUNDEFFECT));
        // Keyed by the guid from the message, so the scoreboard learns the item even when the hero
        // has no entity here and the package step above was skipped.
        BattleingData::Instance().AddPlayer(pMsg->guid(), goods.num(), BattleDataType::Goods, goods.pos(), goods.tyepid());
    });
    return 0;
}

// ---------------------------------------------------------------- results

int CGLCtrl_GameLogic::OnNetMsg_BroadCurBattleResult(const GSToGC::BroadcastBatteleRes& msg) {
    // Without a local hero the handler stops before the clear below, so the list from earlier
    // stays as it was.
    std::shared_ptr<Iselfplayer> self = LocalPlayer();
    if (!self) return 0;
    const GSToGC::BroadcastBatteleRes* pMsg = &msg;
    auto& score = Vantrel::Ctrl::ScoreCtrl::Instance();
    // SetSettlementInfo is called once per hero; emptying the list first keeps rows of an earlier
    // result out of this one.
    score.mListMentDate.clear();
    for (const auto& res : pMsg->resinfo())
        score.SetSettlementInfo(res.objguid(), res.heroid(), res.nickname(), res.killtimes(), res.deadtimes(),
                                res.asstimes(), res.curlevel(), res.totalcp() / 1000, res.lasthit(),
                                GameDefine::GameMethod::GetEntityCamp(res.camgpid()));
    self->StateSituation = pMsg->ifwin() ? GameDefine::SITUATION::WIN : GameDefine::SITUATION::LOSE;
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_BroadCurBattlePersonalResult(const GSToGC::BroadcastBattelePersonalRes& msg) {
    // The reward is taken over just while a local hero exists. Both levels are narrowed to 16 bits
    // on the way; the gold and experience are passed as they come.
    if (!LocalPlayer()) return 0;
    const GSToGC::BroadcastBattelePersonalRes* pMsg = &msg;
    Vantrel::Ctrl::ScoreCtrl::Instance().SetScoreInfo(pMsg->got_gold(), pMsg->old_exp(), pMsg->got_exp(),
                                                      static_cast<std::int16_t>(pMsg->old_lv()),
                                                      static_cast<std::int16_t>(pMsg->cur_lv()), pMsg->cur_exp());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMst_BroadBuildingDestroyByWho(const GSToGC::BroadcastBuildingDestory& msg) {
    const GSToGC::BroadcastBuildingDestory* pMsg = &msg;
    if (CurrentState() != GameStateType::GS_Play) return 0;
    std::shared_ptr<Ientity> building = FindEntity(pMsg->buildingguid());
    std::shared_ptr<Ientity> killer = FindEntity(pMsg->killer_guid());
    // Both are dereferenced further down, the killer for its type and the building for its kind,
    // so one missing entity is enough to give up.
    if (!building || !killer) {
        Debugger::LogError("null entity!");
        return 0;
    }
    const EntityCampType killerCamp = GameDefine::GameMethod::GetEntityCamp(pMsg->killer_camp());
    auto& messages = Vantrel::MsgInfoManager::Instance();
    std::string killerName;
    // Kept apart from the string because an empty name can mean two things: a source was found but
    // holds no text, or no source was found at all. The check near the end treats them
    // differently.
    bool named = false;
    if (const std::string* name = messages.GetNameGame(pMsg->killer_guid())) {
        killerName = *name;
        named = true;
    } else if (const NpcConfigInfo* row = ConfigReader::GetNpcInfo(pMsg->killer_camp())) {
        // A killer without a scoreboard row: an NPC row named by the killer's camp value,
        // else the faction of a killer that is an NPC.
        killerName = row->NpcName;
        named = true;
    } else if (ConfigReader::GetNpcInfo(static_cast<std::int32_t>(killer->ObjTypeID))) {
        // Two outcomes only: every camp other than CampTypeA is announced as the Undead.
        killerName = killerCamp == EntityCampType::CampTypeA ? "the Elves" : "the Undead";
        named = true;
    }
    std::string buildingName;
    std::string text;
    // A building that is not an NPC skips this block and is still queued, with an empty building
    // name and text. An NPC building without a table row queues nothing.
    if (building->IfNPC()) {
        const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(building->ObjTypeID));
        if (!row) return 0;
        switch (row->ENPCCateChild) {
            case 10: buildingName = "Altar"; break;
            case 13: buildingName = "Arrow Tower"; break;
            case 11: buildingName = "Nexus"; break;
            // Another category leaves the building name empty; the message is sent all the same.
            default: break;
        }
        std::shared_ptr<Iselfplayer> self = LocalPlayer();
        // The condition groups as (self and same camp), so without a local hero the result is
        // 10006, the same as for a kill by the other camp.
        const int msgId = self && self->EntityCamp == killerCamp ? 10005 : 10006;
        // This msg is the table row and hides the handler's parameter inside the if; the notice
        // itself remains reachable through pMsg. With no row the text stays empty.
        if (const MsgConfigInfo* msg = ConfigReader::GetMsgInfo(msgId)) text = msg->content;
    }
    // A killer without any name is queued as well; only an empty name is left out.
    if (named && killerName.empty()) return 0;
    messages.SetKills(Vantrel::MsgInfoManager::eKillMsgType::eKillBuild, false, killerName, buildingName, text,
                      GameDefine::EHeroKillTitle::eNoneTitel);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleFinish(const GSToGC::BattleFinish& msg) {
    const GSToGC::BattleFinish* pMsg = &msg;
    // The type is spelled out so that listeners receive a 64-bit guid whatever integer type the
    // message field has.
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_GameOver, pMsg->bulidguid());
    return 0;
}

// ---------------------------------------------------------------- altars and NPC kills

int CGLCtrl_GameLogic::OnNetMsg_NotifyAltarBSIco(const GSToGC::NotifyAltarBSIco& msg) {
    const GSToGC::NotifyAltarBSIco* pMsg = &msg;
    const auto altar = static_cast<int>(pMsg->altarid());
    const auto type = static_cast<int>(pMsg->objtype());
    // Zero adds the icon, any other value removes it. In both branches the data is changed even
    // when no AltarManager exists, so the record does not depend on the HUD.
    if (pMsg->optype() != 0) {
        AltarData::Instance().DelAltarDic(altar);
        if (AltarManager* heads = AltarManager::Instance.get()) heads->DelAltarHead(altar, type);
    } else {
        AltarData::Instance().AddAltarDic(altar, type);
        if (AltarManager* heads = AltarManager::Instance.get()) heads->ShowAltarHead(altar, type);
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg__NotifyKillNPC(const GSToGC::NotifyKillNPC& msg) {
    const GSToGC::NotifyKillNPC* pMsg = &msg;
    // The count goes to the viewer panel alone and is not kept on the scoreboard; without that
    // panel it is dropped.
    if (UIViewerBattleInfo* panel = UIViewerBattleInfo::Instance.get())
        panel->SetFarmInfo(pMsg->guid(), static_cast<int>(pMsg->killnum()));
    return 0;
}

// Despite its name this runs through in one call: it has no wait and returns a plain int.
int CGLCtrl_GameLogic::OnNotifyBornSoldierCoroutine(const GSToGC::BornSoler& msg) {
    const GSToGC::BornSoler* pMsg = &msg;
    // The camp's parity picks the effect: 1 or 3 gives the plain altar, 2 or 4 the red one.
    const char* path = pMsg->camp() % 2 != 0 ? "effect/building/Altar" : "effect/building/Altar_red";
    // Created without an entity to follow, hence the null, and then placed by the position from
    // the message. If no effect or object comes back, just the placing is skipped and the sound is
    // still requested.
    auto effect = Vantrel::Effect::EffectManager::Instance().CreateNormalEffect(path, nullptr);
    if (effect && effect->obj)
        effect->obj->transform()->setPosition(ConvertPosToVector3(Optional(pMsg->has_pos(), pMsg->pos())));
    Vantrel::MsgInfoManager::Instance().SetAudioPlay(pMsg->guid(), Vantrel::MsgInfoManager::AudioPlayType::KillAudio);
    return 0;
}

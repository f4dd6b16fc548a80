// The battle's identity and phase, the seats, the appearance and disappearance of battle
// objects and the state messages that place an entity and switch its state machine.
//
// The server is authoritative: a state handler records the server's position, direction,
// speed and time in the entity and its sync record and switches the state; the entity's
// state then runs from them every frame.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "GSToGC.pb.h"
#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "config/ReadPreLoadConfig.h"
#include "core/AppShell.h"
#include "core/CEvent.h"
#include "core/CTools.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/handlers/BattleHandlerSupport.h"
#include "hud/CPChanggeManager.h"
#include "hud/GamePlayCtrl.h"
#include "hud/UIDragObCamera.h"
#include "hud/UIViewer.h"
#include "hud/UIViewerPersonInfo.h"
#include "lobby/heroes/HeroCtrl.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/LoadScene.h"
#include "ui/GameUserModel.h"

using namespace Vantrel::Network::BattleHandlers;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameState::GameStateType;
using Vantrel::Model::GameUserModel;
namespace FSM = Vantrel::FSM;

namespace {

using HeroSelectState = Vantrel::Ctrl::HeroCtrl::HeroSelectState;

void IntoHero() { EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_IntoHero)); }

// Sends the loading event with GS_Play as its NextState parameter, so a listener learns which
// phase follows the loading. The phase itself is not changed here.
void LoadBattle() {
    Vantrel::CEvent evt(EGameEvent::eGameEvent_Loading);
    evt.AddParam("NextState", GameStateType::GS_Play);
    EventCenter::SendEvent(evt);
}

// Compares two phases by their enumerator values, so the branches of the battle state handler
// depend on the order in which GameStateType declares them. Reordering or inserting a state
// changes which of them run.
bool Below(GameStateType a, GameStateType b) { return static_cast<int>(a) < static_cast<int>(b); }

// The accounts holding each seat of the room, by their place in the account table, for the
// entries of one seat notice: an entry that empties a seat takes the last such account in the
// table's order without a walk of the table, however many accounts it holds.
class SeatBook {
public:
    // Seats are numbered from 1 to 8. The array of maps has one element more, so that a seat
    // number can serve as its index; element 0 stays empty.
    static constexpr std::uint32_t kSeats = 8;

    // One pass over the table files the accounts that already have a seat. From then on a change
    // of the table or of an account's seat has to go through Empty or be followed by Refile, or
    // the two indexes no longer match the table.
    explicit SeatBook(PlayerManager& players) : players_(players) {
        for (auto [id, player] : players.AccountDic) Track(id);
    }
    // The index is not checked, so the seat must lie within the array; the seat handler drops
    // entries outside 1 to 8 before it asks.
    bool Taken(std::uint32_t seat) const { return !bySeat_[seat].empty(); }
    // Removes the last account of the table's order on the seat (none: nothing).
    void Empty(std::uint32_t seat) {
        auto& held = bySeat_[seat];
        if (held.empty()) return;
        // The map is ordered by place, so its last element is the account furthest along the
        // table. With accounts at places 2 and 5 on one seat, the one at 5 goes and the one at 2
        // stays. The id is copied because Untrack erases the element it is read from.
        const std::uint64_t id = std::prev(held.end())->second;
        Untrack(id);
        // The places filed for the other accounts are not looked up again after this, so the book
        // relies on a removal leaving them where they are.
        players_.AccountDic.Remove(id);
    }
    // The account's seat may have changed: it is filed again under its seat. An account
    // filed where it still is stays as it is (a notice may repeat one entry many times).
    void Refile(std::uint64_t id) {
        const auto it = filed_.find(id);
        if (it != filed_.end()) {
            // The largest size_t stands for no place until Find fills in the real one.
            std::size_t place = static_cast<std::size_t>(-1);
            const std::shared_ptr<Iplayer>* player = players_.AccountDic.Find(id, place);
            // Both seat and place have to match. An entry that changes just the nickname or the
            // ready flag leaves them as they were and costs no erasing and filing.
            if (player && *player && (*player)->GameUserSeat == it->second.first && place == it->second.second) return;
        }
        // Untrack works from the old seat kept in filed_, Track from the new one in the player. An
        // account that moves from seat 2 to seat 5 thus leaves the map of seat 2 before it joins
        // that of seat 5.
        Untrack(id);
        Track(id);
    }

private:
    // Reads seat and place afresh from the table and enters them in both indexes. An unknown id, a
    // null player or a seat outside 1 to 8 is left out, so an account without a seat is simply not
    // in the book.
    void Track(std::uint64_t id) {
        std::size_t place = static_cast<std::size_t>(-1);
        const std::shared_ptr<Iplayer>* player = players_.AccountDic.Find(id, place);
        if (!player || !*player) return;
        const std::uint32_t seat = (*player)->GameUserSeat;
        if (seat < 1 || seat > kSeats) return;
        // The emplace call does not overwrite an element already at that place, which is why
        // Refile untracks an account before filing it again.
        bySeat_[seat].emplace(place, id);
        filed_[id] = {seat, place};
    }
    // Erases by the filed seat and place, not by the player's present seat, because SetSeatPosInfo
    // has already changed that one when Refile gets here. An id that was never filed is ignored.
    void Untrack(std::uint64_t id) {
        const auto it = filed_.find(id);
        if (it == filed_.end()) return;
        bySeat_[it->second.first].erase(it->second.second);
        filed_.erase(it);
    }

    PlayerManager& players_;
    // Both containers describe the same accounts, one by seat and one by id. Track and Untrack
    // change them together; altering one alone would leave Empty or Refile working from an account
    // that is no longer there.
    std::map<std::size_t, std::uint64_t> bySeat_[kSeats + 1];  // place in the table -> account
    std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::size_t>> filed_;  // seat, place
};

// The sync record re-based on a state message that places the entity.
void Rebase(Wuxo::Zorv::GameData::CGameObjectSyncInfo& sync, const engine::Vector3& pos, const engine::Vector3& dir) {
    // Begin and synced position start out equal, so a projection from this record begins exactly
    // at the server's point.
    sync.sServerBeginPos = pos;
    sync.sServerSyncPos = pos;
    sync.sServerDir = dir;
    // The clock is read once, so that both times hold the same value.
    const float now = Now();
    sync.fBeginTime = now;
    sync.fLastSyncSecond = now;
}

// A moving state restarts the projection from the server's position at its speed.
void MoveFrom(Ientity& entity, const engine::Vector3& pos, const engine::Vector3& dir, float speed) {
    // The sync record is optional: an entity without one still gets the data for its state. The
    // speed arrives ready for use, already divided by 100 by the run handler or taken from the
    // entity by the relive handler.
    if (auto* sync = entity.GOSSI()) {
        Rebase(*sync, pos, dir);
        sync->fServerSpeed = speed;
    }
    // No state is chosen here. The callers switch it afterwards, so the new state finds position,
    // direction and speed in place.
    entity.EntityFSMChangedata(pos, dir, speed);
}

}  // namespace

// ---------------------------------------------------------------- battle and seats

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleBaseInfo(const GSToGC::BattleBaseInfo& msg) {
    const GSToGC::BattleBaseInfo* pMsg = &msg;
    // The flag outlives this handler: the next battle state message reads it, takes the reconnect
    // branch once and clears it.
    GameUserModel::Instance().IsReconnect = pMsg->ifreconnect();
    // A reconnecting client just announces the fact; any other asks the server to let it enter
    // this battle.
    if (pMsg->ifreconnect())
        EventCenter::Broadcast(EGameEvent::eGameEvent_ReconnectToBatttle);
    else
        EmsgToss_AskEnterBattle(pMsg->battleid());
    return 0;
}

// Applies the entries in the order sent: guid 0 empties a seat, any other guid creates or updates
// an account. Bad entries are skipped without ending the notice, and the seat event goes out once
// at the end, even if nothing was changed.
int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleSeatPosInfo(const GSToGC::BattleSeatPosInfo& msg) {
    const GSToGC::BattleSeatPosInfo* pMsg = &msg;
    PlayerManager& players = Players();
    const auto& user = GameUserModel::Instance();
    // Built before the loop and kept in step by Empty and Refile; an account created in the loop
    // enters it through Refile.
    SeatBook book(players);
    std::size_t refused = 0;
    bool badSeatTold = false;
    for (const auto& seat : pMsg->posinfo()) {
        // The unsigned cast lets one range test catch negative values as well: -1 would become
        // 4294967295, far above 8. The warning prints the number as it was sent.
        const auto pos = static_cast<std::uint32_t>(seat.pos());
        // A room has eight seats; an entry for any other seat changes nothing.
        if (pos < 1 || pos > SeatBook::kSeats) {
            // Said for the first such entry of a notice, however many it holds.
            if (!badSeatTold)
                engine::Log::Warning("seat notice for seat " + std::to_string(seat.pos()) + ", which the room lacks; ignored");
            badSeatTold = true;
            continue;
        }
        if (seat.guid() == 0) {
            // As the player manager's RemoveAccountBySeat: the last account on the seat goes.
            if (!book.Taken(pos))
                engine::Log::Warning("seat notice empties seat " + std::to_string(pos) + ", which no player holds");
            book.Empty(pos);
            continue;
        }
        std::shared_ptr<Iplayer> player;
        // A null player in the table counts as unknown, so a new one is made for it below.
        if (const std::shared_ptr<Iplayer>* known = players.AccountDic.Find(seat.guid())) player = *known;
        if (!player) {
            // The limit is tested for newcomers alone. A known account can still change its seat
            // or its ready flag when the table is full.
            if (players.AccountDic.Count() >= PlayerManager::kMostRoomAccounts) {
                ++refused;
                continue;
            }
            // The camp is not known yet. The appear handler sets it when the account's hero enters
            // the battle.
            player = players.HandleCreateEntity(seat.guid(), EntityCampType::CampTypeNull);
            players.AddAccount(seat.guid(), player);
            if (user.IsLocalPlayer(seat.guid())) players.LocalAccount = player;
        }
        // The gold travels in 64 bits; the seat keeps its low 32.
        player->SetSeatPosInfo(pos, seat.ifmaster(), seat.ifready(), seat.nickname(), seat.headid(),
                               static_cast<std::int32_t>(static_cast<std::uint32_t>(seat.gold())));
        // Seats 7 and 8 watch the battle, as the reconnect list marks them.
        player->SetObjType(pos == 7 || pos == 8 ? GameDefine::ObPlayerOrPlayer::PlayerObType
                                                : GameDefine::ObPlayerOrPlayer::PlayerType);
        // Has to follow SetSeatPosInfo, since the book takes the seat from the player. Called
        // earlier, it would file the account under its old seat, and a later entry could empty the
        // wrong one.
        book.Refile(seat.guid());
    }
    if (refused > 0)
        engine::Log::Warning("seat notice: " + std::to_string(refused) + " entries would seat more than " +
                             std::to_string(PlayerManager::kMostRoomAccounts) + " accounts; refused");
    EventCenter::Broadcast(EGameEvent::eGameEvent_SeatPosUpdate);
    return 0;
}

// Turns the server's phase numbers 0 to 4 into client events; other numbers do nothing. The
// client's own phase T is read once on entry and tells whether loading still has to start. The
// first message after a reconnect takes a branch of its own, as the client may have missed earlier
// phases.
int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleStateChange(const GSToGC::BattleStateChange& msg) {
    const GSToGC::BattleStateChange* pMsg = &msg;
    const GameStateType T = CurrentState();
    auto& user = GameUserModel::Instance();
    auto& heroes = Vantrel::Ctrl::HeroCtrl::Instance();
    const int state = pMsg->state();
    const int left = pMsg->statetimeleft();
    if (user.IsReconnect) {
        // Cleared before the switch, so exactly one message is treated as a reconnect, whatever
        // number it carries.
        user.IsReconnect = false;
        switch (state) {
            case 0:
                heroes.SetSelectState(HeroSelectState::EnterSelect);
                IntoHero();
                EventCenter::Broadcast(EGameEvent::eGameEvent_HeroFirstTime, left);
                break;
            case 1:
                // A client that rejoins in the second selection phase first enters the selection
                // as in phase 0 and is then moved on. The order matters: RandomSelect has to be
                // set last, since it is the state that should remain.
                heroes.SetSelectState(HeroSelectState::EnterSelect);
                IntoHero();
                EventCenter::Broadcast(EGameEvent::eGameEvent_HeroSecondTime, left);
                heroes.SetSelectState(HeroSelectState::RandomSelect);
                break;
            case 2:
                // Before loading, the load is started; after it, the server is told that this
                // client is ready. In GS_Loading itself nothing is sent, as the load is still
                // running.
                if (Below(T, GameStateType::GS_Loading))
                    LoadBattle();
                else if (T != GameStateType::GS_Loading)
                    AskLoadComplete();
                break;
            case 3:
                // Unlike in phase 2, a client in GS_Loading takes the second branch here and
                // reports its load as complete.
                if (Below(T, GameStateType::GS_Loading)) {
                    LoadBattle();
                    engine::Log::Debug("battle play ");
                } else {
                    AskLoadComplete();
                    engine::Log::Debug("battle play but send loadcomplete!");
                }
                break;
            case 4: EventCenter::Broadcast(EGameEvent::eGameEvent_BatttleFinished); break;
            default: break;
        }
        return 0;
    }
    switch (state) {
        case 0: {
            AppShell* app = AppShell::Current();
            // A quick battle goes straight to hero selection, and its flag is cleared so that it
            // counts for one battle. Without the flag, or without a shell, the room is ended
            // instead.
            if (app && app->IsQuickBattle) {
                IntoHero();
                app->IsQuickBattle = false;
            } else {
                EventCenter::Broadcast(EGameEvent::eGameEvent_RoomEnd);
            }
            EventCenter::Broadcast(EGameEvent::eGameEvent_HeroFirstTime, left);
            break;
        }
        case 1:
            EventCenter::Broadcast(EGameEvent::eGameEvent_HeroSecondTime, left);
            heroes.SetSelectState(HeroSelectState::RandomSelect);
            break;
        case 2: LoadBattle(); break;
        case 3:
            // A client that is not yet in play still has to load. From GS_Play on, the loading
            // screen is taken down if there is one, its resources released before it closes.
            if (Below(T, GameStateType::GS_Play)) {
                LoadBattle();
            } else if (LoadScene* screen = LoadScene::Instance()) {
                screen->ReleaseResource();
                screen->CloseLoading();
            }
            break;
        case 4:
            // This reads as T <= GS_Loading: a client that has not got past loading when the
            // battle ends closes the screen and asks to go back to the room. A later phase needs
            // nothing here.
            if (!Below(GameStateType::GS_Loading, T)) {
                if (LoadScene* screen = LoadScene::Instance()) screen->CloseLoading();
                EmsgToss_AskReEnterRoom();
            }
            break;
        default: break;
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurBattleChange(const GSToGC::CurBattleChange& msg) {
    const GSToGC::CurBattleChange* pMsg = &msg;
    // An id of 0 leaves the stored battle id as it was.
    if (pMsg->battleid() != 0) GameUserModel::Instance().GameBattleID = pMsg->battleid();
    return 0;
}

// ---------------------------------------------------------------- appear and disappear

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectAppear(const GSToGC::GOAppear& msg) {
    // Objects appear in the battle only; anything earlier is not even read.
    if (CurrentState() != GameStateType::GS_Play) return 0;
    const GSToGC::GOAppear* pMsg = &msg;
    const auto& user = GameUserModel::Instance();
    // Entries are independent: a known object or an unsupported type is passed over with continue,
    // and the rest of the list is still handled.
    for (const auto& info : pMsg->info()) {
        const std::uint64_t objguid = info.objguid();
        if (objguid == 0) Debugger::LogError("objguid:" + std::to_string(objguid));
        const EntityCampType camp = GameDefine::GameMethod::GetEntityCamp(info.camp());
        const engine::Vector3 pos = ConvertPosToVector3(Optional(info.has_pos(), info.pos()));
        const engine::Vector3 dir = ConvertDirToVector3(Optional(info.has_dir(), info.dir()));

        // Heroes are hidden and not deleted when they disappear, so an object may already be
        // registered here. Going on would run the whole creation a second time for the same guid.
        if (std::shared_ptr<Ientity> known = FindEntity(objguid)) {
            // A hero coming back into sight shows its kept model again; an NPC is left alone.
            if (info.obj_type() == GSToGC::ObjType_Hero) {
                Players().ShowEntity(objguid, pos, dir);
                EventCenter::Broadcast(EGameEvent::eGameEvent_AddMiniMap, known);
            }
            continue;
        }

        std::shared_ptr<Ientity> entity;
        if (Vantrel::CTools::IfTypeNPC(info.obj_type_id())) {
            entity = Npcs().HandleCreateEntity(objguid, camp);
            // Camp and type are set before the model is made, so that they can be read from the
            // entity during its creation.
            entity->EntityCamp = camp;
            entity->ObjTypeID = info.obj_type_id();
            Npcs().CreateEntityModel(entity, objguid, dir, pos);
        } else if (Vantrel::CTools::IfTypeHero(info.obj_type_id())) {
            PlayerManager& players = Players();
            std::shared_ptr<Iplayer> hero;
            // A hero belongs to an account, found by masterguid, while its battle object is
            // registered under objguid. A player made earlier by the seat notice is reused, which
            // keeps its seat and nickname with the hero.
            if (const std::shared_ptr<Iplayer>* account = players.AccountDic.Find(info.masterguid())) hero = *account;
            if (!hero) {
                hero = players.HandleCreateEntity(info.masterguid(), camp);
                hero->ObjTypeID = info.obj_type_id();
                players.AddAccount(info.masterguid(), hero);
            }
            // Set for a reused account too: the seat notice creates players with CampTypeNull and
            // gives them no type id.
            hero->EntityCamp = camp;
            hero->ObjTypeID = info.obj_type_id();
            players.CreateEntityModel(hero, objguid, dir, pos);
            GameDefine::GameMethod::CreateCharacterController(*hero);
            ReadPreLoadConfig::Instance().AddPreLoadRoleEffect(static_cast<std::int32_t>(hero->ObjTypeID));
            entity = hero;
        } else {
            continue;
        }

        // The guid is stored before the entity is registered, so whoever finds it by its key reads
        // the same id from it. The skill handlers compare this field with a message's guid to
        // recognise the local hero.
        entity->GameObjGUID = objguid;
        EntityManager::Instance->AddEntity(objguid, entity);
        if (user.IsLocalPlayer(info.masterguid())) {
            // The owner's account alone does not prove that this is the player's hero, since an
            // NPC carries a masterguid as well. The cast lets just an Iselfplayer through.
            if (auto self = std::dynamic_pointer_cast<Iselfplayer>(entity)) {
                engine::Log::Debug("Set local player guid!" + std::to_string(info.masterguid()));
                Players().LocalPlayer = self;
                // If the hero has no model, the camera's target becomes null and does not stay on
                // a previous one.
                if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera())
                    follow->target = self->realObject ? self->realObject->transform() : nullptr;
                Vantrel::Ctrl::GamePlayCtrl::Instance().UpdateSkillPriv(static_cast<int>(info.obj_type_id()));
                if (CPChanggeManager::Instance) CPChanggeManager::Instance->ClearList();
                EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
            }
        }
        // From here NPCs and heroes share one path; both had their model creation run above.
        entity->InitWhenCreateModel();
        entity->OnCreateShadow();
        if (auto* sync = entity->GOSSI()) {
            sync->sServerBeginPos = pos;
            sync->sServerSyncPos = pos;
        }
        // Data first, state second, as in the state handlers: the free state starts from the
        // position and direction stored here.
        entity->EntityFSMChangedata(pos, dir);
        entity->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
        // The minimap hears of the entity last, when its place and state are set.
        EventCenter::Broadcast(EGameEvent::eGameEvent_AddMiniMap, entity);
    }
    return 0;
}

// Heroes are hidden, so that the appear handler can show them again with the model they had; other
// objects are deleted. A guid that is not registered is skipped, which makes a repeated notice
// harmless.
int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectDisAppear(const GSToGC::DisappearInfo& msg) {
    const GSToGC::DisappearInfo* pMsg = &msg;
    for (std::uint64_t id : pMsg->guid()) {
        // This pointer keeps the entity alive to the end of the pass, even after the manager has
        // dropped it.
        std::shared_ptr<Ientity> entity = FindEntity(id);
        if (!entity) continue;
        EventCenter::Broadcast(EGameEvent::eGameEvent_RemoveMiniMap, id);
        if (Vantrel::CTools::IfTypeHero(entity->ObjTypeID))
            Players().HideEntity(id);
        else
            EntityManager::HandleDelectEntity(id);
    }
    return 0;
}

// ---------------------------------------------------------------- state messages

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectFreeState(const GSToGC::FreeState& msg) {
    const auto place = StatePlace(*this, msg.objguid(), Optional(msg.has_pos(), msg.pos()),
                                  Optional(msg.has_dir(), msg.dir()), StateRecords::BothOrNothing);
    // A message whose entity is not found ends here, before anything is changed. The other three
    // state handlers do the same.
    if (!place.entity) return 0;
    Ientity& entity = *place.entity;
    // Rebase does not touch fServerSpeed, which keeps its last value while the entity stands;
    // MoveFrom is the variant that sets it.
    if (auto* sync = entity.GOSSI()) Rebase(*sync, place.pos, place.dir);
    entity.EntityFSMChangedata(place.pos, place.dir);
    entity.OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectRunState(const GSToGC::RunningState& msg) {
    const auto place = StatePlace(*this, msg.objguid(), Optional(msg.has_pos(), msg.pos()),
                                  Optional(msg.has_dir(), msg.dir()), StateRecords::BothOrNothing);
    if (!place.entity) return 0;
    // The message gives the speed in hundredths: 350 becomes 3.5.
    MoveFrom(*place.entity, place.pos, place.dir, static_cast<float>(msg.movespeed()) / 100.0f);
    // The place's pointer owns the unit until the handler returns.
    place.entity->OnFSMStateChange(FSM::EntityRunFSM::Instance(), place.entity);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectDeadState(const GSToGC::DeadState& msg) {
    const auto place = StatePlace(*this, msg.objguid(), Optional(msg.has_pos(), msg.pos()),
                                  Optional(msg.has_dir(), msg.dir()), StateRecords::AsSent);
    if (!place.entity) return 0;
    Ientity& entity = *place.entity;
    // Stored before the state is switched, so the dead state can already read it.
    entity.deadSpot = msg.spot();
    entity.EntityFSMChangeDataOnDead(place.pos, place.dir);
    // A fallen base keeps its state: the end of the battle stages its explosion.
    if (entity.NPCCateChild != Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Base)
        entity.OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectReliveState(const GSToGC::NotifyGameObjectReliveState& msg) {
    const auto place = StatePlace(*this, msg.guid(), Optional(msg.has_pos(), msg.pos()),
                                  Optional(msg.has_dir(), msg.dir()), StateRecords::AsSent);
    if (!place.entity) return 0;
    // No speed is taken from the message: the entity's own move speed is passed back in, so it
    // stays the same and also reaches the sync record.
    MoveFrom(*place.entity, place.pos, place.dir, place.entity->EntityFSMMoveSpeed);
    place.entity->OnFSMStateChange(FSM::EntityReliveFSM::Instance());
    return 0;
}

// ---------------------------------------------------------------- forced moves

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelStartForceMove(const GSToGC::NotifySkillModelStartForceMove& msg) {
    const GSToGC::NotifySkillModelStartForceMove* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    if (!entity) return 0;
    const engine::Vector3 pos = ConvertPosToVector3(Optional(pMsg->has_pod(), pMsg->pod()));
    const engine::Vector3 dir = ConvertDirToVector3(Optional(pMsg->has_dir(), pMsg->dir()));
    // In hundredths, as for running: 1200 becomes 12.0.
    const float speed = static_cast<float>(pMsg->speed()) / 100.0f;
    entity->EntityFSMChangedata(pos, dir, speed);
    if (auto* sync = entity->GOSSI()) {
        sync->sServerBeginPos = pos;
        sync->sServerSyncPos = pos;
        // A forced move writes more than Rebase and MoveFrom do: the local direction and a speed
        // of its own as well.
        sync->sLocalSyncDir = dir;
        sync->sServerDir = dir;
        sync->fServerSpeed = speed;
        sync->fForceMoveSpeed = speed;
        sync->fBeginTime = Now();
    }
    // The effect id has to be handed over before the switch, so that the forced move state starts
    // with it. The same id finds the table row below.
    entity->EntityFSMChangeDataOnForceMove(pMsg->effectid());
    entity->OnFSMStateChange(FSM::EntityForceMoveFSM::Instance());
    // A missing row costs just the start effect; the entity is already moving by then.
    if (const SkillMoveConfig* row = ConfigReader::GetSkillMoveConfig(pMsg->effectid()))
        Vantrel::Effect::EffectManager::Instance().CreateNormalEffect(SkillEffect(row->effectStart), PointObject(*entity));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelStartForceMoveStop(const GSToGC::NotifySkillModelStartForceMoveStop& msg) {
    const GSToGC::NotifySkillModelStartForceMoveStop* pMsg = &msg;
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    if (!entity) return 0;
    const engine::Vector3 pos = ConvertPosToVector3(Optional(pMsg->has_pos(), pMsg->pos()));
    // The entity keeps the direction it already has; none is read from the message. The state
    // machine is not switched here either, only its data and the sync record are brought to the
    // end position.
    const engine::Vector3 dir = entity->EntityFSMDirection;
    entity->EntityFSMChangedata(pos, dir);
    if (auto* sync = entity->GOSSI()) {
        sync->sServerBeginPos = pos;
        sync->sServerSyncPos = pos;
        sync->sLocalSyncDir = dir;
        const float now = Now();
        sync->fBeginTime = now;
        sync->fLastSyncSecond = now;
    }
    if (engine::GameObject* model = entity->realObject.get()) {
        // Small differences are left alone, so the model does not visibly jump: a gap of 0.4
        // stays, one of 1.0 or more puts the model on the server's position.
        engine::Transform* t = model->transform();
        // Close enough: the model stays where the forced move left it.
        if (engine::Vector3::Distance(pos, t->position()) >= 1.0f) t->setPosition(pos);
    }
    if (const SkillMoveConfig* row = ConfigReader::GetSkillMoveConfig(pMsg->effectid()))
        Vantrel::Effect::EffectManager::Instance().CreateNormalEffect(SkillEffect(row->effectEnd), PointObject(*entity));
    return 0;
}

// Moves the model at once, without a state change. Entity, model and table row are each optional:
// the two effects take their places from the message, so they are shown even if the entity is
// unknown here.
int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelStartForceMoveTeleport(const GSToGC::NotifySkillModelStartForceMoveTeleport& msg) {
    const GSToGC::NotifySkillModelStartForceMoveTeleport* pMsg = &msg;
    const engine::Vector3 begin = ConvertPosToVector3(Optional(pMsg->has_beginpos(), pMsg->beginpos()));
    const engine::Vector3 forward = ConvertDirToVector3(Optional(pMsg->has_begindir(), pMsg->begindir()));
    const engine::Vector3 target = ConvertPosToVector3(Optional(pMsg->has_tarpos(), pMsg->tarpos()));
    std::shared_ptr<Ientity> entity = FindEntity(pMsg->guid());
    const SkillMoveConfig* row = ConfigReader::GetSkillMoveConfig(pMsg->effectid());
    if (entity && entity->realObject) {
        Entity* model = entity->RealEntity.get();
        // The trail is off during the jump; left on, it would be drawn as a streak from the old
        // place to the target.
        if (model) model->HideTrail();
        engine::Transform* t = entity->realObject->transform();
        t->setPosition(target);
        t->setRotation(engine::Quaternion::LookRotation(forward));
        if (model) model->ShowTrail();
    }
    if (row) {
        auto& effects = Vantrel::Effect::EffectManager::Instance();
        effects.CreateNormalEffect(SkillEffect(row->effectStart), begin, forward);
        effects.CreateNormalEffect(SkillEffect(row->effectEnd), target, forward);
        if (entity && entity->RealEntity) entity->RealEntity->PlayerAnimation(row->action);
    }
    if (UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get()) {
        // The entity is tested first because an empty selection would otherwise equal an unknown
        // entity, both being null.
        if (entity && heads->SetCurrClickPlayer == entity) heads->SetCurrCamearLockHead();
    }
    // Sent in every case. The player may be null, for instance when the guid is unknown, so
    // listeners have to accept that.
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroBackTown, AsPlayer(entity));
    return 0;
}

// ---------------------------------------------------------------- spectators

int CGLCtrl_GameLogic::OnNetMsg_NotifyOBAppear(const GSToGC::NotifyOBAppear& msg) {
    const GSToGC::NotifyOBAppear* pMsg = &msg;
    if (LoadScene* screen = LoadScene::Instance()) screen->CloseLoading();
    if (PlayerManager* players = PlayerManager::Instance) {
        // The camp is applied just to a local account marked as a watcher, the mark the seat
        // notice gives to seats 7 and 8. A playing account keeps its camp.
        if (players->LocalAccount && players->LocalAccount->ObType == GameDefine::ObPlayerOrPlayer::PlayerObType)
            players->LocalAccount->EntityCamp = GameDefine::GameMethod::GetEntityCamp(pMsg->camp());
    }
    if (UIViewer* viewer = UIViewer::Instance.get()) viewer->gameObject()->AddComponent<UIDragObCamera>();
    if (UIDragObCamera* camera = UIDragObCamera::Instance.get()) camera->canUse = true;
    return 0;
}

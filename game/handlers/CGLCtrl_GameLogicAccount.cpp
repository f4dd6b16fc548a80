// The central server's notices about the account and its lobby life: the account record,
// money, level, name and head; owned and choosable heroes, goods, runes and items; rooms,
// team matching, hero selection and the seats restored after a reconnect.
#include <map>
#include <vector>

#include "GSToGC.pb.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AppShell.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/rooms/RoomCtrl.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/PresonInfoCtrl.h"
#include "ui/GameUserCtrl.h"
#include "ui/GameUserModel.h"

using Vantrel::Ctrl::GameUserCtrl;
using Vantrel::Ctrl::HeroCtrl;
using Vantrel::Ctrl::PresonInfoCtrl;
using Vantrel::Ctrl::TeamMatchCtrl;
using Vantrel::GameState::GameStateType;
using Vantrel::Model::GameUserModel;

namespace {

// False also when there is no current state yet, so a handler that asks simply drops its message
// then.
bool InState(GameStateType type) {
    auto* state = Vantrel::GameState::GameStateManager::Instance().GetCurState();
    return state && state->GetStateType() == type;
}

}  // namespace

// ---------------------------------------------------------------- account

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserBaseInfo(const GSToGC::UserBaseInfo& msg) {
    const GSToGC::UserBaseInfo* pMsg = &msg;
    // The length is counted in UTF-16 units: "a" counts 1 and is too short, while a single
    // character outside the basic plane counts 2 and passes. A short name together with a guid of
    // 0 matches neither branch, and the notice changes nothing.
    if (engine::text::Utf16Length(pMsg->nickname()) >= 2) {
        // The model is filled before the event goes out, so a listener that enters the lobby can
        // already read the new account.
        GameUserModel::Instance().SetGameBaseInfo(*pMsg);
        EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_IntoLobby));
    } else if (pMsg->guid() != 0) {
        // A first login: the account has no nickname yet and registers one.
        EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_InputUserData));
    }
    // The result is 0 even when nothing was done, so it does not tell the caller whether the
    // notice took effect.
    return 0;
}

int CGLCtrl_GameLogic::OnNet_NotifyCurGold(const GSToGC::NotifyCurGold& msg) {
    GameUserCtrl::Instance().GameUserCurGold(msg.gold());
    return 0;
}

int CGLCtrl_GameLogic::OnNet_NotifyCurDiamond(const GSToGC::NotifyCurDiamond& msg) {
    const std::uint64_t diamond = msg.diamond();
    GameUserCtrl::Instance().GameUserCurDiamond(diamond);
    engine::Log::Debug("OnNet_NotifyCurDiamond  " + std::to_string(diamond));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserBaseUpLv(const GSToGC::UserBaseUpLv& msg) {
    Vantrel::CEvent evt(EGameEvent::eGameEent_UpLv);
    // The parameter is stored as an int under the key "lv"; a listener has to ask for the same key
    // and type.
    evt.AddParam("lv", static_cast<int>(msg.lv()));
    EventCenter::SendEvent(evt);
    return 0;
}

int CGLCtrl_GameLogic::NotifyUserLvInfo(const GSToGC::NotifyUserLvInfo& msg) {
    const GSToGC::NotifyUserLvInfo* pMsg = &msg;
    // The level is narrowed to 16 signed bits, so values up to 32767 keep their meaning.
    GameUserModel::Instance().SetGameUserLv(static_cast<std::int16_t>(pMsg->curlv()));
    GameUserModel::Instance().SetGameUserExp(static_cast<int>(pMsg->curexp()));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyNewNickname(const GSToGC::NotifyNewNickname& msg) {
    const GSToGC::NotifyNewNickname* pMsg = &msg;
    // The name is stored first because ChangeNickName takes no arguments and can only work from
    // what is already held.
    PresonInfoCtrl::Instance().SetNickName(pMsg->guid(), pMsg->newnickname());
    PresonInfoCtrl::Instance().ChangeNickName();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyNewHeadID(const GSToGC::NotifyNewHeaderid& msg) {
    const GSToGC::NotifyNewHeaderid* pMsg = &msg;
    // Same order as for the nickname: the head id is stored under its guid before the
    // argument-less change call.
    PresonInfoCtrl::Instance().SetHeadID(pMsg->guid(), pMsg->newheaderid());
    PresonInfoCtrl::Instance().ChangeHeadID();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMst_NotifyUserGameInfo(const GSToGC::UserGameInfo& msg) {
    const GSToGC::UserGameInfo* p = &msg;
    // The arguments are matched by position and many are plain numbers, so a swapped pair would
    // compile unnoticed. The two add times are converted to unsigned 64-bit values.
    PresonInfoCtrl::Instance().SetCurrentDate(
        p->headid(), p->nickname(), p->level(), p->upgradeexp(), p->curexp(), p->totalgameinns(), p->totalwintimes(),
        p->herokills(), p->destorybuildings(), p->deadtimes(), p->total_achnum(), p->achnum(), p->assistnum(),
        p->vipscore(), static_cast<std::uint64_t>(p->exp_adtime()), static_cast<std::uint64_t>(p->gold_addtime()));
    // Entered only after the figures are set, so that what opens here has the new record to show.
    PresonInfoCtrl::Instance().Enter();
    return 0;
}

// ---------------------------------------------------------------- heroes, goods, runes, items

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroList(const GSToGC::HeroList& msg) {
    const GSToGC::HeroList* pMsg = &msg;
    auto& user = GameUserModel::Instance();
    // Ids are appended to the list already held, with no clearing or duplicate test here: a notice
    // with 1 and 2 followed by one with 2 and 3 adds 1, 2, 2, 3.
    for (std::uint32_t id : pMsg->heroid()) user.CanChooseHeroList.push_back(static_cast<int>(id));
    user.STCTimeDiff = pMsg->timediff();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCSHeroList(const GSToGC::NotifyCSHeroList& msg) {
    const GSToGC::NotifyCSHeroList* pMsg = &msg;
    for (const auto& cfg : pMsg->herocfg()) {
        // A fresh record for each row, because the last step moves it away. A hero that the
        // purchase table does not list is dropped without a forward, and the loop goes on with the
        // next row.
        Vantrel::Model::CommodityInfos info;
        info.Expired_time = cfg.expired_time();
        info.goodsId = static_cast<int>(cfg.heroid());
        info.GoodsType = Vantrel::Model::MarketGoodsType::GoodsTypeHero;
        info.If_free = cfg.if_free();
        if (ConfigReader::HeroBuyXmlInfoDict().Contains(info.goodsId))
            GameUserCtrl::Instance().DeltGetHeroInfoData(std::move(info));
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGetNewCommodity(const GSToGC::NotifyGetNewCommodity& msg) {
    const GSToGC::NotifyGetNewCommodity* pMsg = &msg;
    GameUserCtrl::Instance().GameUserGetNewCommodity(static_cast<int>(pMsg->commodityid()));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGoodsCfgInfo(const GSToGC::GoodsBuyCfgInfo& msg) {
    const GSToGC::GoodsBuyCfgInfo* pMsg = &msg;
    for (const auto& entry : pMsg->info()) {
        const int id = entry.goodid();
        // The id alone decides the kind of goods, with the hero test first. An id that is neither
        // a hero nor a rune is passed over, and the rest of the list is still handled.
        if (GameDefine::GameConstDefine::IfHeroBuyCfg(id)) {
            // A hero the table lacks is logged by the lookup and skipped.
            if (ConfigReader::GetHeroBuyInfo(id)) Vantrel::Model::MarketHeroListModel::Instance().HeroListInfo(entry);
        } else if (GameDefine::GameConstDefine::IfRuneBuyCfg(id)) {
            Vantrel::Model::MarketRuneListModel::Instance().AddRuneCfgListInfo(entry);
        }
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGetRewardHero(const GSToGC::GetloginReward_Hero& /*msg*/) {
    // The payload is not read: the hero, skin and rune reward notices all end in this same event,
    // so listeners cannot tell which reward arrived.
    EventCenter::Broadcast(EGameEvent::eGameEent_RemoveDailyBonus);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGetRewardSkin(const GSToGC::GetloginReward_Skin& /*msg*/) {
    EventCenter::Broadcast(EGameEvent::eGameEent_RemoveDailyBonus);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGetRewardRune(const GSToGC::GetloginReward_Rune& /*msg*/) {
    EventCenter::Broadcast(EGameEvent::eGameEent_RemoveDailyBonus);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyRunesList(const GSToGC::NotifyRunesList& msg) {
    const GSToGC::NotifyRunesList* pMsg = &msg;
    // Equipped runes and runes in the bag have different owners: slots go to RuneEquipModel and
    // bag counts to MarketRuneListCtrl. Either list may be empty, and its loop then does nothing.
    for (const auto& slot : pMsg->runes_slot_info())
        Vantrel::Model::RuneEquipModel::Instance().UpdateRuneSlotInfo(slot.runeid(), slot.page(), slot.slotpos());
    for (const auto& bag : pMsg->runesbaginfo())
        Vantrel::Ctrl::MarketRuneListCtrl::Instance().UpdateRuneBagInfo(bag.runeid(), bag.num(), bag.gottime());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_UnloadRune(const GSToGC::UnloadRune& msg) {
    const GSToGC::UnloadRune* pMsg = &msg;
    Vantrel::Ctrl::RuneEquipCtrl::Instance().UnloadRune(pMsg->page(), pMsg->pos());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyOtherItemInfo(const GSToGC::NotifyOtherItemInfo& msg) {
    const GSToGC::NotifyOtherItemInfo* pMsg = &msg;
    Vantrel::Model::GoodsModel::Instance().AddOrChangeRuneBaptze(pMsg->item());
    return 0;
}

// ---------------------------------------------------------------- rooms, matching, hero selection

int CGLCtrl_GameLogic::OnNetMsg_NotifyRoomList(const GSToGC::AskRoomListRet& msg) {
    const GSToGC::AskRoomListRet* pMsg = &msg;
    Vantrel::Ctrl::BattleCtrl::Instance().UpdateRoomList(pMsg->roomlist());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyRoomBaseInfo(const GSToGC::RoomBaseInfo& msg) {
    const GSToGC::RoomBaseInfo* pMsg = &msg;
    Vantrel::Ctrl::RoomCtrl::Instance().UpdateRoomBaseInfo(pMsg->roomid(), pMsg->mapid());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyRoomChat(const GSToGC::ChatInRoom& msg) {
    const GSToGC::ChatInRoom* pMsg = &msg;
    // The seat is converted to the unsigned type that the room and hero controllers use for seats.
    Vantrel::Ctrl::RoomCtrl::Instance().RecvTalkMessage(static_cast<std::uint32_t>(pMsg->pos()), pMsg->chat());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg__NotifyBattleManagerChange() {
    // Outside the room state the change is not announced, and nothing is kept to show it later.
    if (InState(GameStateType::GS_Room)) Vantrel::MsgInfoManager::Instance().ShowMsg(10010);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyLeaveBattleSuccess() {
    // The accounts are cleaned before the event, so listeners to the return find the battle's
    // accounts already handled. The manager pointer is null until the application object has
    // started.
    if (auto* players = Vantrel::GameEntity::PlayerManager::Instance) players->CleanAccount();
    EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_RoomBack));
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyOBReturnBattleRoom() {
    // The switch is requested through the loading event, which carries the state to go to. The
    // "NextState" value must stay a GameStateType for the reader to get it back.
    Vantrel::CEvent evt(EGameEvent::eGameEvent_Loading);
    evt.AddParam("NextState", GameStateType::GS_Room);
    EventCenter::SendEvent(evt);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyToChooseHero(const GSToGC::TryToChooseHero& msg) {
    const GSToGC::TryToChooseHero* pMsg = &msg;
    // Records a tentative pick for the seat; the confirmed one arrives through
    // OnNetMsg_NotifyBattleHeroInfo and goes to AddRealSelectHero.
    HeroCtrl::Instance().AddPreSelectHero(static_cast<std::uint32_t>(pMsg->pos()), pMsg->heroid());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleHeroInfo(const GSToGC::HeroInfo& msg) {
    // Reading an absent protobuf record yields default values, so without this check a bare notice
    // would confirm hero 0 for seat 0.
    if (!msg.has_heroposinfo()) throw std::runtime_error("HeroInfo without heroposinfo");
    const auto& pos = msg.heroposinfo();
    HeroCtrl::Instance().AddRealSelectHero(static_cast<std::uint32_t>(pos.pos()), pos.heroid());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_WarningToSelectHero() {
    if (InState(GameStateType::GS_Hero)) Vantrel::MsgInfoManager::Instance().ShowMsg(10015);
    return 0;
}

// Works in two passes. The first restores a player for each entry and collects the picks; the
// second replays the picks once all seats and the local account are known, and only in the
// hero-selection phases.
int CGLCtrl_GameLogic::OnNetMsg_NotifyReconnectInfo(const GSToGC::NotifyReconnectInfo& msg) {
    using Vantrel::GameEntity::EntityCampType;
    using Vantrel::GameEntity::ObPlayerOrPlayer;
    using Vantrel::GameEntity::PlayerManager;
    const GSToGC::NotifyReconnectInfo* pMsg = &msg;
    // Sent before any seat is restored, so a listener cannot rely on the accounts of this notice
    // being there yet.
    EventCenter::Broadcast(EGameEvent::eGameEvent_ReConnectSuccess);
    PlayerManager* players = PlayerManager::Instance;
    if (!players) throw std::runtime_error("no player manager");

    // Seat -> hero and seat -> selected, in the order recorded; a seat may be recorded once.
    std::vector<std::pair<std::uint32_t, int>> heroes;
    // The vector keeps the order for the replay, while the map answers whether a seat was already
    // recorded and whether its pick was confirmed.
    std::map<std::uint32_t, bool> selected;
    std::size_t refused = 0;
    for (const auto& info : pMsg->reconnectinfo()) {
        std::shared_ptr<Vantrel::GameEntity::Iplayer> player;
        // A player already known by guid is reused, so a repeated notice refreshes the same object
        // instead of adding a second account.
        if (auto* known = players->AccountDic.Find(info.guid())) player = *known;
        // The limit applies to new accounts only: with the room full, known players are still
        // updated. Refusals are counted and logged once after the loop, so a long notice does not
        // write a line per entry.
        if (!player && players->AccountDic.Count() >= PlayerManager::kMostRoomAccounts) {
            ++refused;
            continue;
        }
        if (!player) player = players->HandleCreateEntity(info.guid(), EntityCampType::CampTypeNull);
        const auto seat = static_cast<std::uint32_t>(info.pos());
        player->SetReconnectPlayerInfo(seat, info.nickname());
        // The account is added only when its guid is absent, since a reused player is already in
        // the dictionary.
        if (!players->AccountDic.ContainsKey(info.guid())) players->AddAccount(info.guid(), player);
        // Seats 7 and 8 are spectator seats: an entry for seat 3 becomes a player, one for seat 7
        // a watcher. A hero id sent for a watcher is ignored below.
        const bool watches = seat == 7 || seat == 8;
        player->SetObjType(watches ? ObPlayerOrPlayer::PlayerObType : ObPlayerOrPlayer::PlayerType);
        // Has to be settled in this pass, because the replay compares the local account's seat
        // with each pick.
        if (GameUserModel::Instance().IsLocalPlayer(info.guid())) players->LocalAccount = player;
        if (!watches && info.heroid() != 0) {
            // Two entries with heroes on one seat, say seat 2 with hero 5 and then with hero 9,
            // stop the handler at the second. Players restored up to then stay, but no pick is
            // replayed. Entries with hero 0 are not recorded and do not collide.
            if (selected.count(seat)) throw DuplicateKeyError();
            heroes.emplace_back(seat, static_cast<int>(info.heroid()));
            selected[seat] = info.ifselected();
        }
    }
    if (refused > 0)
        engine::Log::Warning("reconnect notice: " + std::to_string(refused) + " entries would seat more than " +
                             std::to_string(PlayerManager::kMostRoomAccounts) + " accounts; refused");
    // Only the two hero-selection phases restore picks; the phase is compared as unsigned.
    if (static_cast<std::uint32_t>(pMsg->battlestate()) > 1) return 0;
    // Reached for battle states 0 and 1 only. A state of -1 reads as 4294967295 when unsigned and
    // has already returned, with the accounts restored and the picks left out.
    for (const auto& [seat, heroId] : heroes) {
        if (selected[seat]) {
            HeroCtrl::Instance().AddRealSelectHero(seat, heroId);
        } else {
            // An unconfirmed pick goes back as tentative, and the local player's own one is passed
            // on a second time through ReconnectPreSelect. A confirmed pick needs no such step.
            HeroCtrl::Instance().AddPreSelectHero(seat, heroId);
            if (players->LocalAccount && players->LocalAccount->GameUserSeat == seat)
                HeroCtrl::Instance().ReconnectPreSelect(heroId);
        }
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMatchNumber(const GSToGC::BattleMatcherCount& msg) {
    const GSToGC::BattleMatcherCount* pMsg = &msg;
    // The explicit int types fix the signature of the event, so listeners have to be registered
    // with two ints, the count first and the maximum second.
    EventCenter::Broadcast<int, int>(EGameEvent::eGameEvent_MatchNumber, pMsg->count(), pMsg->maxcount());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMatchTeamBaseInfo(const GSToGC::NotifyMatchTeamBaseInfo& msg) {
    const GSToGC::NotifyMatchTeamBaseInfo* pMsg = &msg;
    // The map and match type are set before Enter, so the team starts from the new values. A team
    // id of 0 means there is no team, and the controller is left instead.
    TeamMatchCtrl::Instance().InitTeamBaseInfo(pMsg->mapid(), pMsg->matchtype());
    if (pMsg->teamid() != 0) TeamMatchCtrl::Instance().Enter();
    else TeamMatchCtrl::Instance().Exit();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMatchTeamPlayerInfo(const GSToGC::NotifyMatchTeamPlayerInfo& msg) {
    const GSToGC::NotifyMatchTeamPlayerInfo* pMsg = &msg;
    // A joining teammate needs all the fields, with the head id passed as text, so 12 becomes
    // "12". A leaving one is found by nickname alone, and the position in the message is not used.
    if (pMsg->isinsert())
        TeamMatchCtrl::Instance().AddTeammate(pMsg->postion(), pMsg->nickname(), std::to_string(pMsg->headid()),
                                              pMsg->userlevel());
    else
        TeamMatchCtrl::Instance().DelTeammate(pMsg->nickname());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMatchTeamSwitch(const GSToGC::NotifyMatchTeamSwitch& msg) {
    const GSToGC::NotifyMatchTeamSwitch* pMsg = &msg;
    if (pMsg->startflag()) {
        // The flag is set before the search starts. Without a current shell it is skipped and the
        // search still starts; stopping the search leaves the flag as it was.
        if (AppShell::Current()) AppShell::Current()->IsQuickBattle = true;
        TeamMatchCtrl::Instance().StartMatchSearching();
    } else {
        TeamMatchCtrl::Instance().StopMatchSearching();
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMatchInviteJoin(const GSToGC::NotifyMatchInviteJoin& msg) {
    // An invitation outside the lobby is ignored, not kept for later.
    if (!InState(GameStateType::GS_Lobby)) return 0;
    const GSToGC::NotifyMatchInviteJoin* pMsg = &msg;
    TeamMatchCtrl::Instance().ShowInvitation(pMsg->nickname());
    return 0;
}

int CGLCtrl_GameLogic::OnNotifyOneMatchNeedOne(const GSToGC::NotifyOneMatchNeedOne& msg) {
    const GSToGC::NotifyOneMatchNeedOne* pMsg = &msg;
    // Unlike a player's invitation, this one has no state test here and is handed on from whatever
    // state the client is in.
    TeamMatchCtrl::Instance().ShowServerInvitation(pMsg->mapid(), pMsg->fightid());
    return 0;
}

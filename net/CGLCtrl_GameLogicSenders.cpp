// The request senders: each builds a new message, fills it from its arguments and hands it
// to the network manager under the message's own id. Fields left unset keep their declared
// defaults and are not written.
#include <limits>
#include <stdexcept>

#include "GCToBS.pb.h"
#include "GCToLS.pb.h"
#include "core/AppShell.h"
#include "core/Errors.h"
#include "core/GameLog.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "net/RawEnumFields.h"
#include "net/SdkManager.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;

namespace {

// Turns calls from the game into messages for the central and scene servers. A sender returns
// nothing and does not wait: an answer, if one comes, reaches the client through the message
// handlers. Arguments mostly go out unchecked, so their ranges are the caller's business; AddRoom
// is the exception and throws on a bad room number before anything is sent. Text given as bytes
// passes through FromUtf8 first, and the sending ends in NetworkManager::SendMsg.
template <class M>
void Send(M& msg) {
    // The id is read from the message's own msgnum member, so a sender cannot pair a message with
    // a wrong id. A class without that member does not compile here and needs SendById.
    NetworkManager::Instance().SendMsg(msg, msg.msgnum());
}

// For the scene-server classes whose id member is called msgid.
template <class M>
void SendById(M& msg) {
    NetworkManager::Instance().SendMsg(msg, msg.msgid());
}

// Text that arrives as bytes: decoded from UTF-8, a broken sequence becoming U+FFFD.
std::string FromUtf8(std::span<const std::uint8_t> bytes) {
    // The span carries no terminating zero, so its size bounds the view. The view copies nothing
    // and is used only within this function; an empty span gives empty text.
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The detour through UTF-16 does the repair, so the result is valid UTF-8, as protobuf expects
    // of its string fields. The bytes 61 FF 62 come back as 61 EF BF BD 62: the text can grow from
    // three bytes to five.
    return engine::text::ToUtf8(engine::text::ToUtf16(raw));
}

}  // namespace

// ---------------------------------------------------------------- central server

void CGLCtrl_GameLogic::GameCompleteBaseInfo(const std::string& /*usName*/, std::span<const std::uint8_t> nickName,
                                             int headerID, std::uint8_t sex) {
    // The user name is accepted but not sent; the nickname, head and sex make up the whole
    // message.
    GCToCS::CompleteInfo msg;
    msg.set_nickname(FromUtf8(nickName));
    msg.set_headid(headerID);
    msg.set_sex(sex);
    Send(msg);
}

void CGLCtrl_GameLogic::PersonInfo() {
    // Nothing is filled in: the message's id alone is the request. The other senders with an empty
    // body work the same way.
    GCToCS::UserGameInfo msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskGetLoginReWard() {
    GCToCS::UserAskGetCLReward msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_Notice(int typeNotice, const std::string& notice) {
    GCToCS::Notice msg;
    // The type carries whatever number is given, declared or not, and is stored in the field
    // itself, so it goes out in its place among the fields.
    static const Vantrel::Network::RawEnumSetter setType =
        Vantrel::Network::FindRawEnumSetter(GCToCS::Notice::descriptor()->FindFieldByName("type"));
    // The field is looked up by name once, on the first call, and the setter is kept for later
    // ones. Renaming the field in the message definition would make FindFieldByName return null at
    // run time, with no compile error to point here.
    setType(msg, typeNotice);
    msg.set_notice(notice);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_AskAddToFriendList(const std::string& nickName, int friendType) {
    GCToCS::AskAddToSNSList msg;
    msg.set_nickname(nickName);
    msg.set_type(friendType);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_AskRemoveFromFriendList(std::uint64_t sGUID, int friendType) {
    GCToCS::AskRemoveFromSNSList msg;
    msg.set_guididx(sGUID);
    msg.set_type(friendType);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_AskSendMsgToUser(std::uint64_t sGUID, std::uint32_t /*length*/,
                                                  std::span<const std::uint8_t> talkMsg) {
    // The length argument is ignored; the span's own size decides how much text is sent.
    GCToCS::AskSendMsgToUser msg;
    msg.set_guididx(sGUID);
    msg.set_contents(FromUtf8(talkMsg));
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskInviteFriendsToBattle(int roomID, std::uint64_t sGUID) {
    GCToCS::AskInviteFriendsToBattle msg;
    msg.set_battleid(roomID);
    msg.set_guididx(sGUID);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs__GCReplyAddFriendRequst(std::uint64_t sGUID, bool isAgree) {
    GCToCS::GCReplyAddFriendRequst msg;
    msg.set_guididx(sGUID);
    // The answer is a number on the wire: 1 accepts, 0 refuses. A refusal is sent too, not just
    // left out.
    msg.set_reply(isAgree ? 1 : 0);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_AskAddToSNSListByID(std::uint64_t guid, int friendType) {
    // Adds by user id, where EmsgTocs_AskAddToFriendList names the player by nickname.
    GCToCS::AskAddToSNSListByID msg;
    msg.set_userid(guid);
    msg.set_type(friendType);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskCanInviteFriends() {
    GCToCS::AskCanInviteFriends msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskEquipRune(std::uint32_t n32Runeid, int n32ToPos) {
    GCToCS::EuipRunes msg;
    msg.set_runeid(n32Runeid);
    msg.set_topos(n32ToPos);
    Send(msg);
}

void CGLCtrl_GameLogic::SendUnloadRune(int spage, int spos) {
    // The slot is named by page and position; the rune in it is not sent.
    GCToCS::UnEuipRunes msg;
    msg.set_page(spage);
    msg.set_pos(spos);
    Send(msg);
}

void CGLCtrl_GameLogic::AskCombine(const std::vector<std::uint32_t>& listRune) {
    GCToCS::ComposeRunes msg;
    // The ids keep their order and their duplicates: {7, 7, 9} goes out as three entries. An empty
    // list still sends a message, with no ids in it.
    for (std::uint32_t id : listRune) msg.add_runesid(id);
    Send(msg);
}

void CGLCtrl_GameLogic::EMsgToGSToCSFromGC_AskBuyGoods(int goodsId, int csmTp, int Num) {
    GCToCS::AskBuyGoods msg;
    msg.set_commondityid(goodsId);
    msg.set_consumetype(csmTp);
    // The field is unsigned, so the count must not be negative: -1 would go out as 4294967295.
    msg.set_num(static_cast<std::uint32_t>(Num));
    Send(msg);
}

void CGLCtrl_GameLogic::AskCSToCreateGuideBattle(int mapId, GCToCS::AskCSCreateGuideBattle::guidetype mGtype) {
    GCToCS::AskCSCreateGuideBattle msg;
    msg.set_mapid(mapId);
    msg.set_ntype(mGtype);
    Send(msg);
}

void CGLCtrl_GameLogic::GuideCSStepComplete(int compId, bool comp) {
    GCToCS::GuideCSStepComp msg;
    msg.set_guidepart(compId);
    msg.set_bcomp(comp);
    Send(msg);
}

void CGLCtrl_GameLogic::QuickBattle(int mapID) {
    GCToCS::AskQuickBattle msg;
    msg.set_mapid(mapID);
    Send(msg);
}

void CGLCtrl_GameLogic::CreateRoom(int mapID, const std::string& password) {
    GCToCS::AskCreateRoom msg;
    msg.set_mapid(mapID);
    msg.set_passwd(password);
    Send(msg);
}

void CGLCtrl_GameLogic::AddRoom(const std::string& roomID, const std::string& password) {
    // The room number is read as the platform's unsigned decimal parse reads it: digits with
    // an optional sign, and around them only space, tab, line feed, vertical tab, form feed
    // and carriage return (not the other Unicode spaces, so an ideographic space typed by an
    // East Asian keyboard is a format error). "-0" is 0; any other negative number, like one
    // past the largest 64-bit value, is an overflow. Empty text is a format error.
    if (!engine::text::IsIntegerText(roomID)) throw FormatError();
    // The text has already passed the format test, so an empty result can only mean a number out
    // of range: "12a" has thrown by now, while 18446744073709551616 gets this far and fails here.
    // Keeping the two tests in this order keeps the two errors apart.
    const std::optional<std::uint64_t> id = engine::text::ParseUInt64(roomID);
    if (!id) throw std::overflow_error("Value was either too large or too small for a UInt64.");
    // Built only once the number is known to be good, so a failed parse sends nothing.
    GCToCS::AskAddRoom msg;
    msg.set_battleid(*id);
    msg.set_passwd(password);
    Send(msg);
}

void CGLCtrl_GameLogic::LeaveRoom() {
    GCToCS::AskLeaveRoom msg;
    Send(msg);
}

void CGLCtrl_GameLogic::ChangeRoomSeat(int changeSeat) {
    GCToCS::AskChangeRoomSeat msg;
    msg.set_newpos(changeSeat);
    Send(msg);
}

void CGLCtrl_GameLogic::ReadyRoom() {
    GCToCS::AskReadyRoom msg;
    Send(msg);
}

void CGLCtrl_GameLogic::CancelRoom() {
    GCToCS::AskCancelRoom msg;
    Send(msg);
}

void CGLCtrl_GameLogic::StartRoom() {
    GCToCS::AskStartRoom msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskSendRoomTalk(std::uint32_t /*length*/, std::span<const std::uint8_t> talkMsg) {
    GCToCS::AskChatInRoom msg;
    msg.set_chat(FromUtf8(talkMsg));
    // Logs the text as decoded, which is what the server gets, and not the raw bytes.
    engine::Log::Debug("SendMsg " + msg.chat());
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskReEnterRoom() {
    // PlayEnd runs before the request goes out; without a current shell that step is left out and
    // the request is still sent.
    if (AppShell::Current()) AppShell::Current()->PlayEnd();
    GCToCS::AskReEnterRoom msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskRoomList() {
    GCToCS::AskRoomList msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskMatchBattle(int id, Vantrel::EBattleMatchType type) {
    GCToCS::AskCreateMatchTeam msg;
    // Both fields are unsigned, so the map id must not be negative; the match type goes out as its
    // enum number.
    msg.set_mapid(static_cast<std::uint32_t>(id));
    msg.set_matchtype(static_cast<std::uint32_t>(type));
    Send(msg);
}

void CGLCtrl_GameLogic::AskAcceptInvitation(const std::string& nickName) {
    GCToCS::AskAddMatchTeam msg;
    msg.set_friendsnickname(nickName);
    Send(msg);
}

void CGLCtrl_GameLogic::AskQuitTeam() {
    GCToCS::AskRemoveMatchTeam msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskInvitationFriend(const std::string& nickName) {
    GCToCS::AskInviteJoinMatchTeam msg;
    msg.set_friendsnickname(nickName);
    Send(msg);
}

void CGLCtrl_GameLogic::AskStartTeamMatch() {
    GCToCS::AskStartMatch msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskStopTeamMatch() {
    GCToCS::AskStopMatch msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskChangeNickName(const std::string& nickName) {
    GCToCS::ChangeNickName msg;
    msg.set_newnickname(nickName);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_RequestMatchTeamList() {
    GCToCS::RequestMatchTeamList msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskResponseServerInvitation(std::uint32_t _mapid, std::uint32_t _fightid, bool _accpet) {
    // One message serves both answers: isaccept tells them apart, and the map and fight ids say
    // which invitation is meant.
    GCToCS::NotifyOneMatchNeedOneRet msg;
    msg.set_mapid(_mapid);
    msg.set_fightid(_fightid);
    msg.set_isaccept(_accpet);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskChangeheaderId(std::uint32_t headID) {
    GCToCS::AskChangeheaderId msg;
    msg.set_newheaderid(headID);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_AddNewGMCmd(const std::string& cmd) {
    GCToCS::AddCSGMCmd msg;
    msg.set_gmcmd(cmd);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs__AskBlackListOnlineInfo() {
    GCToCS::BlackListOnlineInfo msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskRefresh(std::uint32_t runeid, std::uint32_t id) {
    GCToCS::AskRecoinRune msg;
    msg.set_rune_id(runeid);
    // The second argument fills the cost field, although the parameter is called id.
    msg.set_cost(id);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_CDKReq(const std::string& mTemp) {
    GCToCS::CDKReq msg;
    msg.set_cdkstr(mTemp);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_ReportUIEvent() {
    const Vantrel::GameLog::Counters* counters = Vantrel::GameLog::Instance().GetCurtUIEvent();
    // A null result sends nothing. Counters that exist but are empty still send a message, with an
    // empty list.
    if (!counters) return;
    GCToCS::CurtUIEvent msg;
    for (const auto& [area, count] : *counters) {
        // The new entry belongs to msg, so the pointer must not be deleted or kept after the send.
        // A counter of 2 under area 3 becomes an entry with uiidx 3 and eventnum 2.
        GCToCS::CurtUIEvent::UIEvent* e = msg.add_eventlist();
        e->set_uiidx(static_cast<std::uint32_t>(area));
        e->set_eventnum(static_cast<std::uint32_t>(count));
    }
    // The counters are only read here; sending does not set them back to zero.
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocsAskFinishUIGuideTask(std::uint8_t, int, std::uint8_t) {}

void CGLCtrl_GameLogic::EmsgToss_AskAddObserver(const std::string&, const std::string&, int) {
    engine::Log::Debug("EmsgToss_AskAddObserver");
}

// ---------------------------------------------------------------- scene server

void CGLCtrl_GameLogic::EmsgToss_AskPing() {
    GCToSS::AskPingSS msg;
    // The stamp comes from the same GetNowTime that OnNetMsg_NotifyPing subtracts the reply's time
    // from. Changing the clock or its unit in one place only would spoil the ping.
    msg.set_time(GetNowTime());
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskEnterBattle(std::uint64_t m_un64BattleID) {
    // The clock is read before the message is built, so clienttime marks the moment of the call.
    // EmsgTocs_AskReConnetToBattle enters a battle through this method too.
    const std::int64_t now = GetNowTime();
    GCToSS::AskEnterBattle msg;
    msg.set_clienttime(now);
    msg.set_battleid(m_un64BattleID);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskMoveDir(const engine::Vector3& forward) {
    // The direction is a nested message: mutable_dir creates it inside msg and marks it as set,
    // and the converted vector is assigned into it.
    GCToSS::MoveDir msg;
    *msg.mutable_dir() = ConvertVector3ToDir(forward);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskStopMove() {
    GCToSS::StopMove msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskBuyGoods(int item) {
    GCToSS::BuyGoods msg;
    // The underscore at the end of the setter keeps the name clear of the C++ keyword typeid.
    msg.set_typeid_(item);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskUseGoods(int itPos) {
    GCToSS::UseGoods msg;
    msg.set_goodspos(itPos);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskSellGoods(int itPos) {
    GCToSS::SellGoods msg;
    msg.set_goodspos(itPos);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskMoveGoods(int from, int to) {
    GCToSS::MoveGoods msg;
    // Source first, then target; both are plain integers, so swapped arguments would compile and
    // move the wrong way.
    msg.set_frompos(from);
    msg.set_topos(to);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskUseSkill(std::uint32_t skillID) {
    GCToSS::UseSkill msg;
    // The wire field is signed. Ids up to 2147483647 keep their value; a larger one keeps its 32
    // bits but goes out as a negative number.
    msg.set_skillid(static_cast<std::int32_t>(skillID));
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskLockTarget(std::uint64_t targetID) {
    GCToSS::LockTar msg;
    // The same 64 bits go out as a signed number: 18446744073709551615 is sent as -1, and a cast
    // back to unsigned restores it.
    msg.set_guid(static_cast<std::int64_t>(targetID));
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_ReportAltarStrawSolder(std::uint32_t tgType, int atIndex) {
    GCToSS::ReportAltarStrawSolder msg;
    // The type is cast to the field's signed form; the index is already an int and goes as it is.
    msg.set_type(static_cast<std::int32_t>(tgType));
    msg.set_index(atIndex);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskAbsorb(int abs) {
    GCToSS::Absorb msg;
    msg.set_removeid(abs);
    Send(msg);
}

void CGLCtrl_GameLogic::AskGasExplosion() {
    GCToSS::GasExplosion msg;
    Send(msg);
}

void CGLCtrl_GameLogic::Resurrection() {
    GCToSS::BuReborn msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_eMsgToGSToCSFromGC_GMCmd(const std::string& contens) {
    // This command goes out in a scene-server message; EmsgTocs_AddNewGMCmd is its counterpart for
    // the central server.
    GCToSS::GMCmd msg;
    msg.set_cmd(contens);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_GuideFinishStep(int taskId, int taskType) {
    GCToSS::StepID msg;
    // The step id means nothing without its type beside it, so both are sent together.
    msg.set_stepid(taskId);
    msg.set_type(taskType);
    Send(msg);
}

void CGLCtrl_GameLogic::GameAutoFight() {
    GCToSS::AutoAtk msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_FinishAllGuideToLobby() {
    GCToSS::GuideJumpToHall msg;
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgTocs_TryToSelectHero(std::uint32_t heroId) {
    // A scene-server message, although the method's name says Tocs. The hero id stays unsigned
    // here, while EmsgToss_AskSelectHero casts it to a signed field.
    GCToSS::TrySeleceHero msg;
    msg.set_heroid(heroId);
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskSelectHero(std::uint32_t heroId) {
    GCToSS::SelectHero msg;
    msg.set_heroid(static_cast<std::int32_t>(heroId));
    Send(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskChangeRunePage(int index) {
    GCToSS::SelectRunePage msg;
    msg.set_pageindex(index);
    Send(msg);
}

void CGLCtrl_GameLogic::AskLoadComplete() {
    GCToSS::LoadComplete msg;
    Send(msg);
}

void CGLCtrl_GameLogic::AskHeroAttributesInfo() {
    GCToSS::AskHeroAttributesInfo msg;
    // This class calls its id member msgid, so Send would not compile.
    SendById(msg);
}

void CGLCtrl_GameLogic::EmsgToss_AskBattleInfo() {
    GCToSS::HerosBattleInfo msg;
    SendById(msg);
}

void CGLCtrl_GameLogic::AskSSGuideStepComp(GCToSS::AskSSGuideStepComp::edotype mtype, int id) {
    GCToSS::AskSSGuideStepComp msg;
    // The info field is a repeated one; this sender puts exactly one entry in it. The entry is
    // owned by msg and is filled in place before the send.
    GCToSS::AskSSGuideStepComp::taskinfo* info = msg.add_info();
    info->set_dtype(mtype);
    info->set_stepid(id);
    SendById(msg);
}

void CGLCtrl_GameLogic::EmsgToLs_AskLogin() {
    const auto& login = SelectServerData::Instance();
    GCToLS::AskLogin msg;
    msg.set_platform(static_cast<std::uint32_t>(login.serverPlafrom));
    msg.set_uin(login.serverUin);
    msg.set_sessionid(login.serverSionId);
    NetworkManager::Instance().SendMsg(msg, msg.msgid());
}

void CGLCtrl_GameLogic::BsOneClinetLogin() {
    const auto& login = SelectServerData::Instance();
    GCToBS::OneClinetLogin msg;
    msg.set_uin(login.serverUin);
    msg.set_plat(static_cast<std::uint32_t>(login.serverPlafrom));
    msg.set_sessionid(login.serverSionId);
    msg.set_login_success(0);
    msg.set_nsid(0);
    NetworkManager::Instance().SendMsg(msg, msg.msgnum());
}

void CGLCtrl_GameLogic::GameLogin() {
    const auto& login = SelectServerData::Instance();
    GCToCS::Login msg;
    msg.set_sdk(static_cast<std::int32_t>(SdkManager::Instance().sdkType));
    msg.set_platform(0);
    msg.set_equimentid(MacAddressIosAgent::GetMacAddressByDNet());
    msg.set_name(login.gateServerUin);
    msg.set_passwd(login.GateServerToken);
    NetworkManager::Instance().SendMsg(msg, msg.msgnum());
}

void CGLCtrl_GameLogic::EmsgTocsAskReconnect() {
    engine::Log::Debug("EmsgTocsAskReconnect");
    const auto& login = SelectServerData::Instance();
    GCToCS::ReconnectToGame msg;
    msg.set_name(login.serverUin);
    msg.set_passwd(login.GateServerToken);
    NetworkManager::Instance().SendMsg(msg, msg.msgnum());
}

void CGLCtrl_GameLogic::EmsgTocs_AskReConnetToBattle() {
    // The battle id is read from the user model at the moment of the call, so GameBattleID must
    // already hold the battle to return to.
    EmsgToss_AskEnterBattle(Vantrel::Model::GameUserModel::Instance().GameBattleID);
}

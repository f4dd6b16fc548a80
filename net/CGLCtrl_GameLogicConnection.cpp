// The connection chain: the first message of each connection (login server, balance
// server, gate), the login and balance servers' replies, the ping and the kick-out.
#include "BSToGC.pb.h"
#include "GCToBS.pb.h"
#include "GCToLS.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "engine/SafeMath.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "net/SdkManager.h"
#include "ui/EMessageType.h"
#include "ui/GameUserModel.h"
#include "ui/LoginCtrl.h"
#include "ui/SelectServerData.h"

using Vantrel::Ctrl::LoginCtrl;
using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;

// Carries the login from server to server: each first message takes its account data from the
// shared SelectServerData, so that object must be filled before a sender runs. The handlers keep
// nothing themselves and pass addresses and failures on to LoginCtrl. A kick-out goes the other
// way, from the handler to NetworkManager, which it closes.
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
    // login_success and nsid are the reply's side of the exchange; the client writes both as 0.
    msg.set_nsid(0);
    NetworkManager::Instance().SendMsg(msg, msg.msgnum());
}

void CGLCtrl_GameLogic::GameLogin() {
    const auto& login = SelectServerData::Instance();
    GCToCS::Login msg;
    msg.set_sdk(static_cast<std::int32_t>(SdkManager::Instance().sdkType));
    // The kind of client travels in the sdk field here, while platform is a fixed 0; the two
    // earlier logins send serverPlafrom instead.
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
    EmsgToss_AskEnterBattle(Vantrel::Model::GameUserModel::Instance().GameBattleID);
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyServerAddr(const LSToGC::ServerBSAddr& msg) {
    LoginCtrl::Instance().UpdateServerAddr(msg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySdkLoginResult(const LSToGC::LoginResult& /*msg*/) {
    // Whatever the result says, the login has failed; the connection closes by itself.
    LoginCtrl::Instance().LoginFail();
    return 0;
}

int CGLCtrl_GameLogic::OnNet_OneClinetLoginCheckRet(const BSToGC::ClinetLoginCheckRet& msg) {
    // Only 1 counts as success, and success does nothing here: the login goes on when the gate's
    // address arrives in OnNet_NotifyGateServerInfo.
    if (msg.login_success() != 1) LoginCtrl::Instance().LoginFail();
    return 0;
}

int CGLCtrl_GameLogic::OnNet_NotifyGateServerInfo(const BSToGC::AskGateAddressRet& msg) {
    LoginCtrl::Instance().RecvGateServerInfo(msg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyPing(const GSToGC::PingRet& msg) {
    const GSToGC::PingRet* pMsg = &msg;
    const std::int64_t now = GetNowTime();
    // A reply with flag 0 is dropped, so no ping event goes out for it.
    if (pMsg->flag() == 0) return 0;
    Vantrel::CEvent evt(EGameEvent::eGameEvent_SSPingInfo);
    // The delay is the local clock less the time in the reply: 5000 against 4940 gives 60.0.
    // Listeners must read the parameter "ping" as a float.
    evt.AddParam("ping", static_cast<float>(engine::SatSub(now, pMsg->time())));
    EventCenter::SendEvent(evt);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyNetClash() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, Vantrel::View::EMessageType::EMT_KickOut);
    // Reconnecting is switched off before the close, so whatever the close sets off already finds
    // it forbidden.
    NetworkManager::Instance().canReconnect = false;
    NetworkManager::Instance().Close();
    return 0;
}

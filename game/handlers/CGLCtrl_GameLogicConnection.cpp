// The connection chain: the first message of each connection (login server, balance
// server, gate), the login and balance servers' replies, the ping and the kick-out.
#include "BSToGC.pb.h"
#include "GCToBS.pb.h"
#include "GCToLS.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "engine/SafeMath.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "net/SdkManager.h"
#include "shell/LoginCtrl.h"
#include "ui/EMessageType.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

using Vantrel::Ctrl::LoginCtrl;
using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;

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
    if (pMsg->flag() == 0) return 0;
    Vantrel::CEvent evt(EGameEvent::eGameEvent_SSPingInfo);
    evt.AddParam("ping", static_cast<float>(engine::SatSub(now, pMsg->time())));
    EventCenter::SendEvent(evt);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyNetClash() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, Vantrel::View::EMessageType::EMT_KickOut);
    NetworkManager::Instance().canReconnect = false;
    NetworkManager::Instance().Close();
    return 0;
}

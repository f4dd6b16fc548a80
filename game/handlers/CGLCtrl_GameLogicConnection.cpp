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
#include "shell/LoginCtrl.h"
#include "ui/SelectServerData.h"

using Vantrel::Ctrl::LoginCtrl;
using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;

int CGLCtrl_GameLogic::OnNetMsg_NotifyServerAddr(Stream stream) {
    LoginCtrl::Instance().UpdateServerAddr(stream);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySdkLoginResult(Stream stream) {
    // Whatever the result says, the login has failed; the connection closes by itself.
    (void)DecodeOrThrow<LSToGC::LoginResult>(stream);
    LoginCtrl::Instance().LoginFail();
    return 0;
}

int CGLCtrl_GameLogic::OnNet_OneClinetLoginCheckRet(Stream stream) {
    const auto& msg = DecodeOrThrow<BSToGC::ClinetLoginCheckRet>(stream);
    if (msg.login_success() != 1) LoginCtrl::Instance().LoginFail();
    return 0;
}

int CGLCtrl_GameLogic::OnNet_NotifyGateServerInfo(Stream stream) {
    LoginCtrl::Instance().RecvGateServerInfo(stream);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyPing(Stream stream) {
    const GSToGC::PingRet* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    const std::int64_t now = GetNowTime();
    if (pMsg->flag() == 0) return 0;
    Vantrel::CEvent evt(EGameEvent::eGameEvent_SSPingInfo);
    evt.AddParam("ping", static_cast<float>(engine::SatSub(now, pMsg->time())));
    EventCenter::SendEvent(evt);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyNetClash(Stream /*stream*/) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, Vantrel::View::EMessageType::EMT_KickOut);
    NetworkManager::Instance().canReconnect = false;
    NetworkManager::Instance().Close();
    return 0;
}

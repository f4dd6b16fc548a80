/*
 * Moves a login from server to server and announces each stage on the event bus. Login or
 * SdkRegisterSuccess stores the credentials and connects to the login server, whose list arrives
 * in UpdateServerAddr. GamePlay then connects to the balance server, and its answer in
 * RecvGateServerInfo leads to the gate. What one hop learns is kept in SelectServerData for the
 * next, so data is stored there before the matching event goes out.
 */
#include "shell/LoginCtrl.h"

#include "BSToGC.pb.h"
#include "LSToGC.pb.h"
#include "battle/MsgInfoManager.h"
#include "core/AppShell.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/EErrorCode.h"
#include "net/NetworkConfig.h"
#include "net/NetworkManager.h"
#include "net/SdkManager.h"
#include "ui/SelectServerData.h"

namespace Vantrel::Ctrl {

using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;
using ServerType = Vantrel::Network::NetworkManager::ServerType;

namespace {
// A planned switch of server: the old link must not come back by itself.
void ConnectTo(const std::string& ip, int port, ServerType type) {
    NetworkManager& net = NetworkManager::Instance();
    net.canReconnect = false;
    net.Close();
    net.Init(ip, port, type);
}
}  // namespace

void LoginCtrl::Enter() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_LoginEnter);
    SdkLink();
}

void LoginCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_LoginExit); }

void LoginCtrl::Login(const std::string& account, const std::string& pass) {
    // Stores the credentials before the link is opened; nothing here sends them.
    SelectServerData::Instance().SetServerInfo(static_cast<int>(SdkManager::Instance().sdkType), account, pass);
    ConnectTo(Network::NetworkConfig::MAIN_SERVER_IP, Network::NetworkConfig::MAIN_SERVER_PORT,
              ServerType::LoginServer);
}

void LoginCtrl::UpdateServerAddr(const LSToGC::ServerBSAddr& msg) {
    SelectServerData& data = SelectServerData::Instance();
    // Entries are set by index, so the old list goes first: after a list of five, a list of three
    // would otherwise leave entries 3 and 4 behind.
    data.Clean();
    for (int i = 0; i < msg.serverinfo_size(); ++i) {
        const LSToGC::ServerInfo& s = msg.serverinfo(i);
        data.SetServerList(i, s.servername(), static_cast<SelectServerData::ServerState>(s.serverstate()),
                           s.serveraddr(), s.serverport());
    }
    // The login server is finished with once its list is here. The next connection is opened by
    // GamePlay.
    NetworkManager::Instance().Close();
    NetworkManager::Instance().canReconnect = false;
    // Must come before the broadcast, because the login window answers it by showing the currently
    // selected server.
    data.SetDefaultServer();
    EventCenter::Broadcast(EGameEvent::eGameEvent_SdkServerCheckSuccess);
}

void LoginCtrl::SelectServer(int id) {
    // The choice is stored first, since listeners read it from the shared data and the event
    // carries no id.
    SelectServerData::Instance().SetSelectServer(id);
    EventCenter::Broadcast(EGameEvent::eGameEvent_SelectServer);
}

void LoginCtrl::GamePlay() {
    const auto& server = SelectServerData::Instance().curSelectServer;
    if (!server) {
        // An empty server list leaves nothing to play on.
        Debugger::LogError("GamePlay: no server chosen");
        return;
    }
    ConnectTo(server->addr, server->port, ServerType::BalanceServer);
    // Remembered as soon as the hop starts, without waiting for the balance server to accept.
    engine::Settings::SetString(SelectServerData::kServerKey, server->name);
}

void LoginCtrl::RecvGateServerInfo(const BSToGC::AskGateAddressRet& msg) {
    SelectServerData& data = SelectServerData::Instance();
    data.GateServerAdress = msg.ip();
    data.GateServerPort = msg.port();
    data.GateServerToken = msg.token();
    data.SetGateServerUin(msg.user_name());
    ConnectTo(msg.ip(), msg.port(), ServerType::GateServer);
    // Tells that the balance server has answered and the gate connection was started; no reply
    // from the gate is awaited.
    EventCenter::Broadcast(EGameEvent::eGameEvent_LoginSuccess);
}

void LoginCtrl::LoginFail() {
    NetworkManager::Instance().canReconnect = false;
    EventCenter::Broadcast(EGameEvent::eGameEvent_LoginFail);
}

void LoginCtrl::LoginError(int code) {
    // The same number serves as message id for the user and, cast to the enum, as payload of the
    // event.
    MsgInfoManager::Instance().ShowMsg(code);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LoginError, static_cast<Wuxo::Zorv::GameData::EErrorCode>(code));
}

void LoginCtrl::SdkRegisterSuccess(const std::string& uin, const std::string& sessionId) {
    // The channel's user id and session id take the places that Login fills with account and
    // password.
    SelectServerData::Instance().SetServerInfo(static_cast<int>(SdkManager::Instance().sdkType), uin, sessionId);
    std::string address;
    int port = AppShell::kDefaultLoginServerPort;
    if (AppShell::Current()) {
        address = AppShell::Current()->LoginServerAdress;
        port = AppShell::Current()->LoginServerPort;
    } else {
        // Without an application object the address comes from the settings, and the port keeps
        // its default from above.
        address = engine::Settings::GetString(AppShell::kLoginServerAddressKey, AppShell::kDefaultLoginServerAddress);
    }
    ConnectTo(address, port, ServerType::LoginServer);
}

void LoginCtrl::SelectLoginServer(int i) {
    AppShell* app = AppShell::Current();
    if (!app) return;
    // With two addresses listed, 0 and 1 are accepted, while 2 and 3 are logged and change
    // nothing.
    if (i < 0 || i >= static_cast<int>(app->ipList.size())) {
        // The scene lists fewer addresses than there are toggles: keep the current one.
        Debugger::LogError("SelectLoginServer: no login address at " + std::to_string(i));
        return;
    }
    // Changes the address alone, not the port, and opens no connection; SdkRegisterSuccess reads
    // it when it next runs.
    app->LoginServerAdress = app->ipList[static_cast<std::size_t>(i)];
}

void LoginCtrl::SdkLogOff() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_SdkLogOff);
    SdkLink();
}

void LoginCtrl::SdkLink() { engine::Log::Debug("----sdk link----"); }

}  // namespace Vantrel::Ctrl

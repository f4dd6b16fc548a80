#include "shell/NetworkExManager.h"

#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/ChildRef.h"
#include "net/Clog.h"
#include "net/DataEncryptor.h"
#include "net/NetworkConfig.h"
#include "shell/ButtonHelper.h"
#include "shell/HomePageManager.h"
#include "shell/IAPManager.h"
#include "shell/LoginCtrl.h"
#include "shell/UIExManager.h"
#include "shell/UIGameLobbyManager.h"
#include "shell/UIGameLoginManager.h"
#include "ui/ObjectRef.h"

using nlohmann::json;
using Vantrel::Network::NetworkConfig;

namespace {

// A status as it may be logged: what the server sent when short, else only its size.
std::string Shown(const std::string& status) {
    constexpr std::size_t kMax = 16;
    bool plain = status.size() <= kMax;
    for (char c : status) plain = plain && c >= 0x20 && c < 0x7f;
    return plain ? status : "<" + std::to_string(status.size()) + " bytes>";
}

void Drop(const char* reply, const std::string& why) {
    engine::Log::Warning(std::string("account link: ") + reply + " reply dropped: " + why);
}

bool HasItems(const char* reply, const DataEncryptor::Reply& r, std::size_t needed) {
    if (r.items.size() >= needed) return true;
    Drop(reply, std::to_string(needed) + " items needed, " + std::to_string(r.items.size()) + " given");
    return false;
}

std::string ReplyName(const char* packet) { return NetworkConfig::S_PACKETSWITCH + packet; }

// "the account server at 127.0.0.1:7000"
std::string AccountServer() {
    return "the account server at " + NetworkConfig::EX_SERVER_IP + ":" + NetworkConfig::EX_SERVER_PORT;
}

// The first text of a notification's arguments, as words ("connection failed: Connection
// refused" gives "connection refused").
std::string LinkReason(const json& args) {
    std::string why = !args.empty() && args[0].is_string() ? args[0].get<std::string>() : std::string();
    const std::size_t colon = why.rfind(": ");
    if (colon != std::string::npos) why = why.substr(colon + 2);
    if (why.empty()) return "no reason given";
    if (why[0] >= 'A' && why[0] <= 'Z') why[0] = static_cast<char>(why[0] - 'A' + 'a');
    return why;
}

}  // namespace

void NetworkExManager::Awake() {
    if (NetworkExManager* live = instance_.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void NetworkExManager::Start() {
    if (instance_.get() != this) return;  // a copy on its way out
    OpenLink();
}

void NetworkExManager::Update() {
    if (socketManager) socketManager->Poll();
}

void NetworkExManager::OnDestroy() {
    socketManager.reset();
    if (instance_.get() == this) instance_.reset();
}

void NetworkExManager::OpenLink() {
    if (!NetworkConfig::PassMaterialConfigured()) {
        engine::Log::Warning("account link: the pass material is not configured (AccountLink.* settings); "
                             "the account server will refuse the packets");
    }
    _SocketOptions.reconnection = true;
    _SocketOptions.reconnectionDelayMs = kReconnectionDelayMs;
    _SocketOptions.reconnectionAttempts = kReconnectionAttempts;
    _SocketOptions.autoConnect = true;
    // The engine's clock: stepped in tests, real in the game.
    _SocketOptions.clock = [] { return engine::Time::realtimeSinceStartupAsDouble(); };
    const std::string url = NetworkConfig::EX_SERVER_CONNECTION_URL();
    socketManager = std::make_unique<engine::SocketIoClient>(url, _SocketOptions);
    if (socketManager->Url().empty()) {
        engine::Log::Error("account link: unusable account server address " + url);
    }
    engine::SocketIoClient& s = *socketManager;
    // One line for an operator per change of the link: connected, a failed attempt (with
    // what follows it), a lost session.
    s.On("connect", [this](const json&) {
        SetSocketState(SocketState::OPEN);
        Clog::N("CONNECTED");
        engine::Log::Info("account link: connected to " + AccountServer());
        attempt_ = 0;
    });
    s.On("error", [this](const json& args) {
        SetSocketState(SocketState::ERROR);
        const std::string why = !args.empty() && args[0].is_string() ? args[0].get<std::string>() : std::string();
        Clog::E("CONNECTION ERROR " + why);
        std::string line = "cannot connect to " + AccountServer() + ": " + LinkReason(args);
        if (attempt_ >= kReconnectionAttempts)
            line += "; no attempts left";
        else
            line += "; retrying in " + std::to_string(kReconnectionDelayMs / 1000) + " s (attempt " +
                    std::to_string(attempt_ + 1) + " of " + std::to_string(kReconnectionAttempts) + ")";
        engine::Log::Error(line);
    });
    s.On("disconnect", [this](const json& args) {
        SetSocketState(SocketState::CLOSE);
        const std::string why = !args.empty() && args[0].is_string() ? args[0].get<std::string>() : std::string();
        Clog::N("DISCONNECTED " + why);
        // The client's own leaving is no loss; a server that ends the session is not rejoined.
        if (why == "io server disconnect")
            engine::Log::Warning("account link: " + AccountServer() + " ended the session");
        else if (why != "io client disconnect")
            engine::Log::Error("lost the connection to " + AccountServer() + ": " + LinkReason(args) + "; reconnecting");
    });
    s.On("reconnect", [](const json&) { Clog::N("RECONNECTED"); });
    s.On("reconnecting", [](const json&) { Clog::N("RECONNECTING"); });
    s.On("reconnect_attempt", [this](const json& args) {
        Clog::N("RECONNECT ATTEMPT");
        if (!args.empty() && args[0].is_number_integer()) attempt_ = args[0].get<int>();
    });
    s.On("reconnect_failed", [](const json&) { Clog::N("RECONNECT FAILED"); });
    s.On(ReplyName("A0"), [this](const json& args) { OnLoginReply(args); });
    s.On(ReplyName("B0"), [this](const json& args) { OnPurchaseOpened(args); });
    s.On(ReplyName("B1"), [this](const json& args) { OnPurchaseCredited(args); });
}

void NetworkExManager::SendPacket(const std::vector<std::string>& pdata) {
    const std::string name = pdata.empty() ? std::string("(empty)") : Shown(pdata[0]);
    if (!socketManager) {
        engine::Log::Warning("account link: not open; packet " + name + " dropped");
        return;
    }
    json list = DataEncryptor::BuildPacket(pdata, DataEncryptor::DrawIndex());
    Clog::SendPacket(name + " (" + std::to_string(pdata.size()) + " items)");
    json args = json::array();
    args.push_back(std::move(list));
    if (!socketManager->Emit(NetworkConfig::PACKETHEADER, args)) {
        engine::Log::Warning("account link: packet " + name + " not sent (the link is down)");
    }
    // The token and the payload (which may hold a password) are not kept beyond the send.
    DataEncryptor::Wipe(args[0][1].get_ref<std::string&>());
    DataEncryptor::Wipe(args[0][2].get_ref<std::string&>());
}

void NetworkExManager::OnLoginReply(const json& args) {
    const DataEncryptor::Reply r = DataEncryptor::DecodeReply(args);
    if (!r.ok) return Drop("SA0", r.error);
    if (!HasItems("SA0", r, 1)) return;
    const std::string& status = r.items[0];
    engine::Log::Debug("LOGIN STATUS : " + Shown(status));
    if (status == "200" || status == "202") {
        if (!HasItems("SA0", r, 3)) return;
        const std::optional<std::int32_t> id = engine::text::ParseInt32(r.items[2]);
        if (!id) return Drop("SA0", "the account id is not a decimal int32");
        NetworkConfig::ACCOUNT_NAME = r.items[1];
        NetworkConfig::ACCOUNT_ID = *id;
        // The account server has checked the password; the login chain goes on with the name.
        Vantrel::Ctrl::LoginCtrl::Instance().Login(r.items[1], "");
    } else if (status == "400") {
        if (UIExManager* ui = UIExManager::Instance())
            ui->ShowLoginMessage("WRONG PASSWORD");
        else
            engine::Log::Warning("account link: wrong password, and no login panel to say so");
    }
}

void NetworkExManager::OnPurchaseOpened(const json& args) {
    const DataEncryptor::Reply r = DataEncryptor::DecodeReply(args);
    if (!r.ok) return Drop("SB0", r.error);
    if (!HasItems("SB0", r, 1)) return;
    const std::string& status = r.items[0];
    engine::Log::Debug("INIT PURCHASE");
    engine::Log::Debug("PURCHASE STATUS : " + Shown(status));
    if (status != "200") return;
    if (!HasItems("SB0", r, 3)) return;
    const std::optional<std::int32_t> shopId = engine::text::ParseInt32(r.items[2]);
    if (!shopId) return Drop("SB0", "the shop id is not a decimal int32");
    NetworkConfig::PURCHASE_CODE = r.items[1];
    if (IAPManager* iap = IAPManager::Instance())
        iap->InitBuy(*shopId);
    else
        engine::Log::Warning("account link: a purchase was opened, but no store listener is in the scene");
}

void NetworkExManager::OnPurchaseCredited(const json& args) {
    const DataEncryptor::Reply r = DataEncryptor::DecodeReply(args);
    if (!r.ok) return Drop("SB1", r.error);
    if (!HasItems("SB1", r, 1)) return;
    const std::string& status = r.items[0];
    engine::Log::Debug("PURCHASE CREDIT STATUS : " + Shown(status));
    if (status != "200") return;
    if (!HasItems("SB1", r, 3)) return;
    const std::string& kind = r.items[1];
    if (kind != "0" && kind != "1") return Drop("SB1", "unknown currency kind " + Shown(kind));
    // The label shows the amount as the account server words it. The account itself follows
    // the game server's own money notices, not this link.
    UIGameLobbyManager* lobby = UIGameLobbyManager::Instance();
    engine::ui::Label* label = lobby ? (kind == "0" ? lobby->GoldLabel() : lobby->DiamondLabel()) : nullptr;
    if (label)
        label->setText(r.items[2]);
    else
        engine::Log::Warning("account link: no lobby money label in the scene");
    if (UIExManager* ui = UIExManager::Instance()) ui->ShowNotification("PURCHASE SUCCESSFULL!!!");
}

void RegisterAccountLinkComponents() {
    using engine::ComponentRegistry;
    using engine::ui::RefProp;
    using Vantrel::View::ObjectRefProp;
    ComponentRegistry::Add<NetworkExManager>();
    ComponentRegistry::Add<IAPManager>();
    ComponentRegistry::Add<UIExManager>();
    ComponentRegistry::Add<ButtonHelper>();
    ComponentRegistry::Add<UIGameLoginManager>()
        .Prop("GO_WRONGPASSWORD_PANEL", ObjectRefProp(&UIGameLoginManager::GO_WRONGPASSWORD_PANEL))
        .Prop("INPUT_USERNAME", RefProp(&UIGameLoginManager::INPUT_USERNAME))
        .Prop("INPUT_PASSWORD", RefProp(&UIGameLoginManager::INPUT_PASSWORD));
    ComponentRegistry::Add<HomePageManager>()
        .Prop("GO_SHOP", ObjectRefProp(&HomePageManager::GO_SHOP))
        .Prop("GO_NOTIFICATION", ObjectRefProp(&HomePageManager::GO_NOTIFICATION))
        .Prop("LBL_NOTIFICATION", RefProp(&HomePageManager::LBL_NOTIFICATION));
    ComponentRegistry::Add<UIGameLobbyManager>()
        .Prop("LBL_GOLD", RefProp(&UIGameLobbyManager::LBL_GOLD))
        .Prop("LBL_DIAMOND", RefProp(&UIGameLobbyManager::LBL_DIAMOND));
}

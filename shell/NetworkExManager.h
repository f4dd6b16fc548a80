#pragma once
// The account link: a socket.io connection to the account server, opened when the
// component first starts and kept for its life (the socket.io client reconnects by itself,
// 1000 ms apart, at most 10 times). It sends the login and purchase packets as the one
// event "P" and turns the server's three replies into the account, the login chain, the
// store purchase and the panels:
//
//   "SA0"  [status, account name, account id]   200/202: log in; 400: wrong password
//   "SB0"  [status, purchase code, shop id]       200: buy the pack from the store
//   "SB1"  [status, currency kind, new amount]    200 with kind 0/1: show the new amount
//
// A reply that cannot be read (not Base64, not a JSON array, too few items, a number that
// is not one) is dropped with a log line and changes nothing.
//
// No log line carries a packet's contents: packets show as their name and item count.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "net/NetworkSocket.h"

class NetworkExManager : public NetworkSocket {
    ENGINE_COMPONENT(NetworkExManager)
public:
    NetworkExManager() = default;
    NetworkExManager(const NetworkExManager& o) : NetworkSocket(o) {}

    static NetworkExManager* Instance() { return instance_.get(); }

    static constexpr int kReconnectionDelayMs = 1000;
    static constexpr int kReconnectionAttempts = 10;

    // Emits "P" with the three texts built from `pdata` (a fresh index and pass token each time).
    void SendPacket(const std::vector<std::string>& pdata);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenLink();
    void OnLoginReply(const nlohmann::json& args);
    void OnPurchaseOpened(const nlohmann::json& args);
    void OnPurchaseCredited(const nlohmann::json& args);

    int attempt_ = 0;  // the reconnection attempt under way; 0 for the first connection

    static inline engine::Ref<NetworkExManager> instance_;
};

// Registers the account link's scene components (link, store listener, panel helpers and
// holders) with the layout loader.
void RegisterAccountLinkComponents();

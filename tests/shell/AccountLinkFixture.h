#pragma once
// The account link in the project's login scene, against the real socket.io peer
// (tests/peers/socketio_server.js) on 127.0.0.1, with a local store. Frames run on the
// stepped engine clock; the socket is waited for with bounded real-time deadlines.
//
// The pass material and the store key data are set as settings with recognisable values,
// and every test ends by checking that none of them, nor a pass token or the password the
// tests type, reached the log.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/store/LocalStore.h"
#include "engine/ui/UiDriver.h"
#include "net/Clog.h"
#include "net/NetworkConfig.h"
#include "net/NetworkManager.h"
#include "shell/IAPManager.h"
#include "shell/NetworkExManager.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/NodePeer.h"

namespace nettest {

class AccountLinkFixture : public testkit::GameUiFixture {
protected:
    using json = nlohmann::json;
    using NetworkConfig = Vantrel::Network::NetworkConfig;

    static constexpr const char* kKeys[3] = {"Ka1x", "Kb2y", "Kc3z"};
    static constexpr const char* kPhrase = "Ph7q";
    static constexpr const char* kAddon = "Zx";
    static constexpr const char* kSuffix = "417";
    static constexpr const char* kStoreKey = "store-key-9f3e";
    static constexpr const char* kPackage = "com.vantrel.client.test";
    static constexpr const char* kPassword = "pw-q8Lm2v";

    static std::string TokenFor(int index) {
        return engine::Base64Encode(std::string(kKeys[index]) + kPhrase + kAddon + kSuffix);
    }

    void SetUp() override {
        GameUiFixture::SetUp();
        if (testkit::NodePath().empty()) GTEST_SKIP() << "node is not installed; scripts/install-deps installs it";
        UseProjectResources();
        using engine::Settings;
        Settings::SetString(NetworkConfig::kPassKey1Setting, kKeys[0]);
        Settings::SetString(NetworkConfig::kPassKey2Setting, kKeys[1]);
        Settings::SetString(NetworkConfig::kPassKey3Setting, kKeys[2]);
        Settings::SetString(NetworkConfig::kPassPhraseSetting, kPhrase);
        Settings::SetString(NetworkConfig::kPacketAddonSetting, kAddon);
        Settings::SetString(NetworkConfig::kTokenSuffixSetting, kSuffix);
        Settings::SetString(IAPManager::kGooglePlayKeySetting, kStoreKey);
        Settings::SetString(IAPManager::kPackageIdentifierSetting, kPackage);
        store = MakeStore();
        IAPManager::SetStore(store);
        savedIp_ = NetworkConfig::EX_SERVER_IP;
        savedPort_ = NetworkConfig::EX_SERVER_PORT;
        NetworkConfig::ACCOUNT_ID = 0;
        NetworkConfig::ACCOUNT_NAME.clear();
        NetworkConfig::PURCHASE_CODE.clear();
        auto& net = Vantrel::Network::NetworkManager::Instance();
        net.canReconnect = false;
        net.Close();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& [level, line] : log.Lines()) std::cerr << "  log: " << line << "\n";
        }
        if (!IsSkipped()) {
            for (const auto& [level, line] : log.Lines()) {
                for (const char* secret : {kKeys[0], kKeys[1], kKeys[2], kPhrase, kStoreKey, kPassword}) {
                    EXPECT_EQ(line.find(secret), std::string::npos) << "a secret in the log: " << line;
                }
                for (int i = 0; i < 3; ++i) EXPECT_EQ(line.find(TokenFor(i)), std::string::npos) << line;
            }
        }
        GameUiFixture::TearDown();  // the link goes with the scene's objects
        IAPManager::SetStore(nullptr);
        NetworkConfig::EX_SERVER_IP = savedIp_;
        NetworkConfig::EX_SERVER_PORT = savedPort_;
        auto& net = Vantrel::Network::NetworkManager::Instance();
        net.canReconnect = false;
        net.Close();
        peer.Stop();
    }

    std::shared_ptr<engine::store::LocalStore> MakeStore() {
        auto s = std::make_shared<engine::store::LocalStore>(engine::store::LocalStoreSettings{kPackage, kStoreKey});
        s->AddCatalogProduct(IAPManager::PRODUCT_500_GOLD);
        s->AddCatalogProduct(IAPManager::PRODUCT_100_DIAMOND);
        return s;
    }

    // The server pings so rarely that the fast stepped clock never sees a ping missing.
    void StartPeer(int port = 0) {
        ASSERT_TRUE(peer.Start({"--ping-interval", "3600000", "--ping-timeout", "60000"}, port)) << peer.Error();
        NetworkConfig::EX_SERVER_IP = "127.0.0.1";
        NetworkConfig::EX_SERVER_PORT = std::to_string(peer.Port());
    }

    // Loads the login scene and waits until its link is connected.
    void LoadSceneAndConnect() {
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("Pvp_Login"));
        ASSERT_TRUE(Pump([this] { return Link() && Link()->socketManager; })) << "the link did not start";
        engine::SocketIoClient& s = *Link()->socketManager;
        s.On("stats", [this](const json& a) { stats_ = a.empty() ? json() : a[0]; });
        s.On("scripted", [this](const json&) { scripted_ = true; });
        ASSERT_TRUE(Pump([this] { return Link()->isSocketOpen; })) << "the link did not connect";
    }

    NetworkExManager* Link() const { return NetworkExManager::Instance(); }

    // Steps frames until `done` holds. The clock stands meanwhile: the link's connect and
    // ping deadlines are stepped time, and a busy peer must not use them up.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Every "P" packet the peer received so far, decoded by the peer.
    json Packets() {
        stats_ = nullptr;
        Link()->socketManager->Emit("stats");
        EXPECT_TRUE(Pump([this] { return !stats_.is_null(); })) << "no stats from the peer";
        return stats_.is_null() ? json::array() : stats_["packets"];
    }

    // Replaces the peer's answers to the named packets (see tests/peers/socketio_server.js).
    void Script(const json& table) {
        scripted_ = false;
        Link()->socketManager->Emit("script", json::array({table}));
        ASSERT_TRUE(Pump([this] { return scripted_; })) << "the peer did not take the script";
    }

    static json B64Reply(const json& items) { return json{{"raw", engine::Base64Encode(items.dump())}}; }

    static std::string Text(std::string_view path) { return engine::ui::UiDriver::TextOf(path).value_or("<none>"); }
    static bool Shown(std::string_view path) { return engine::ui::UiDriver::IsShown(path); }

    testkit::LogCapture log;
    testkit::SocketIoPeer peer;
    std::shared_ptr<engine::store::LocalStore> store;

private:
    json stats_;
    bool scripted_ = false;
    std::string savedIp_;
    std::string savedPort_;
};

}  // namespace nettest

// The account link's components on their own: the packet and reply encodings, the
// colour-tagged log, the panel buttons, the notification and the one-instance rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Random.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Crypto.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/store/LocalStore.h"
#include "engine/ui/UiDriver.h"
#include "net/Clog.h"
#include "net/DataEncryptor.h"
#include "net/NetworkConfig.h"
#include "shell/HomePageManager.h"
#include "shell/IAPManager.h"
#include "shell/UIExManager.h"
#include "shell/UIGameLoginManager.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"

namespace nettest {
namespace {

using nlohmann::json;
using Vantrel::Network::NetworkConfig;
using engine::ui::UiDriver;

class AccountLinkPartsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        using engine::Settings;
        Settings::SetString(NetworkConfig::kPassKey1Setting, "Ka1x");
        Settings::SetString(NetworkConfig::kPassKey2Setting, "Kb2y");
        Settings::SetString(NetworkConfig::kPassKey3Setting, "Kc3z");
        Settings::SetString(NetworkConfig::kPassPhraseSetting, "Ph7q");
        Settings::SetString(NetworkConfig::kPacketAddonSetting, "Zx");
        Settings::SetString(NetworkConfig::kTokenSuffixSetting, "417");
    }
    void TearDown() override {
        GameUiFixture::TearDown();
        IAPManager::SetStore(nullptr);
    }

    // A project layout as a top-level object under its own name.
    engine::GameObject* Place(const std::string& name) {
        auto asset = engine::Resources::Load<engine::PrefabAsset>("Guis/" + name);
        if (!asset || !asset->root) {
            ADD_FAILURE() << name << " did not load";
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(asset->root.get());
        go->setName(name);
        return go;
    }

    testkit::LogCapture log;
};

TEST_F(AccountLinkPartsTest, PacketCarriesTheIndexItsTokenAndTheItemsAsJson) {
    const std::vector<std::string> items = {"A0", "\xe5\x90\x8d \"q\" \\ /", "pw", "0"};
    const std::string payload = R"(["A0","名 \"q\" \\ /","pw","0"])";
    const char* keys[] = {"Ka1x", "Kb2y", "Kc3z"};
    for (int index = 0; index < 3; ++index) {
        const json list = DataEncryptor::BuildPacket(items, index);
        ASSERT_TRUE(list.is_array());
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(engine::Base64Decode(list[0].get<std::string>()), std::to_string(index));
        EXPECT_EQ(engine::Base64Decode(list[1].get<std::string>()), std::string(keys[index]) + "Ph7qZx417");
        EXPECT_EQ(list[1].get<std::string>().size(), 20u);
        EXPECT_EQ(engine::Base64Decode(list[2].get<std::string>()), payload);
    }
    // Every packet draws its own index, each of the three in turn.
    Vantrel::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 90; ++i) {
        const int index = DataEncryptor::DrawIndex();
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 2);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AccountLinkPartsTest, ReplyItemsReadAlikeWhateverTheirJsonType) {
    const json items = json::array({"200", 200, "x y", nullptr, true, 1.5, json{{"a", "b"}}, "\xe5\x90\x8d\"q\""});
    const auto r = DataEncryptor::DecodeReply(json::array({engine::Base64Encode(items.dump())}));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.items,
              (std::vector<std::string>{"200", "200", "x y", "null", "true", "1.5", "{a:b}", "\xe5\x90\x8d\"q\""}));
    EXPECT_FALSE(DataEncryptor::DecodeReply(json::array()).ok);
    EXPECT_FALSE(DataEncryptor::DecodeReply(nullptr).ok);
}

TEST_F(AccountLinkPartsTest, ClogTagsEachLevelAndHandsTheTextBack) {
    const struct {
        std::string (*write)(std::string_view);
        const char* prefix;
    } cases[] = {{&Clog::E, "<color=red><b>[ERROR] : </b>"},        {&Clog::D, "<color=yellow><b>[DEBUG] : </b>"},
                 {&Clog::N, "<color=cyan><b>[NETWORK] : </b>"},     {&Clog::V, "<color=orange><b>[CHECKER] : </b>"},
                 {&Clog::U, "<color=green><b>[UNIVERSAL] : </b>"}};
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(c.write("some text"), "some text");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].second, std::string(c.prefix) + "some text</color>");
    }
    log.Clear();
    Clog::SendPacket("B1 (3 items)");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].second, "<color=blue><b>[NETWORK-SENDPACKET] : </b>B1 (3 items)</color>");
}

TEST_F(AccountLinkPartsTest, PanelButtonsActByTheirName) {
    UseProjectResources();
    engine::GameObject::Create("AccountLink")->AddComponent<UIExManager>();
    ASSERT_TRUE(Place("UIExLogin"));
    ASSERT_TRUE(Place("UIExHomePage"));
    const struct {
        const char* button;
        const char* panel;
        bool shown;
    } cases[] = {
        {"UIExHomePage/BTN_SHOP", "UIExHomePage/GO_SHOP", true},
        {"UIExHomePage/GO_SHOP/BTN_CLOSESHOP", "UIExHomePage/GO_SHOP", false},
        {"UIExHomePage/BTN_SHOP", "UIExHomePage/GO_SHOP", true},
        {"UIExLogin/BTN_LOGIN", "UIExLogin/GO_WRONGPASSWORD_PANEL", true},  // both fields empty
        {"UIExLogin/GO_WRONGPASSWORD_PANEL/BTN_CLOSE_WRONGPASSWORD", "UIExLogin/GO_WRONGPASSWORD_PANEL", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        log.Clear();
        ASSERT_TRUE(UiDriver::Click(c.button));
        const std::string name = std::string(c.button).substr(std::string(c.button).rfind('/') + 1);
        EXPECT_TRUE(log.Contains("BUTTON PRESSED [" + name + "]"));
        EXPECT_EQ(UiDriver::IsShown(c.panel), c.shown);
    }
    // A button without a role only logs.
    UiDriver::Find("UIExLogin/BTN_LOGIN")->setName("BTN_OTHER");
    log.Clear();
    ASSERT_TRUE(UiDriver::Click("UIExLogin/BTN_OTHER"));
    EXPECT_TRUE(log.Contains("BUTTON PRESSED [BTN_OTHER]"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(UiDriver::IsShown("UIExLogin/GO_WRONGPASSWORD_PANEL"));
    // A purchase without the store listener in the scene is refused with a line.
    log.Clear();
    ASSERT_TRUE(UiDriver::Click("UIExHomePage/GO_SHOP/BTN_BUYGOLD500"));
    EXPECT_TRUE(log.Contains("BTN_BUYGOLD500 needs the store listener"));
}

TEST_F(AccountLinkPartsTest, NotificationHidesTwoSecondsAfterTheFirstShow) {
    UseProjectResources();
    UIExManager* ui = engine::GameObject::Create("AccountLink")->AddComponent<UIExManager>();
    ASSERT_TRUE(Place("UIExHomePage"));
    ui->ShowNotification("first");
    EXPECT_TRUE(UiDriver::IsShown("UIExHomePage/GO_NOTIFICATION"));
    StepFor(1.5);
    ui->ShowNotification("second");
    EXPECT_EQ(UiDriver::TextOf("UIExHomePage/GO_NOTIFICATION/Text"), "second");
    StepFor(0.6);  // the first wait ends and hides the second text too
    EXPECT_FALSE(UiDriver::IsShown("UIExHomePage/GO_NOTIFICATION"));
    ui->ShowNotification("third");  // the second wait ends 1.4 s into the third show
    StepFor(1.0);
    EXPECT_TRUE(UiDriver::IsShown("UIExHomePage/GO_NOTIFICATION"));
    StepFor(0.5);
    EXPECT_FALSE(UiDriver::IsShown("UIExHomePage/GO_NOTIFICATION"));
}

TEST_F(AccountLinkPartsTest, ASecondCopyRemovesItsObjectAndTheFirstStays) {
    engine::GameObject* first = engine::GameObject::Create("First");
    UIExManager* ui = first->AddComponent<UIExManager>();
    IAPManager* iap = first->AddComponent<IAPManager>();
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<UIExManager>();
    engine::Ref<engine::GameObject> secondRef(second);
    Step();
    EXPECT_EQ(secondRef.get(), nullptr);
    EXPECT_EQ(UIExManager::Instance(), ui);
    EXPECT_EQ(IAPManager::Instance(), iap);
    // The first one's end leaves no instance behind, and the store forgets its listener.
    engine::DestroyImmediate(first);
    EXPECT_EQ(UIExManager::Instance(), nullptr);
    EXPECT_EQ(IAPManager::Instance(), nullptr);
    EXPECT_FALSE(IAPManager::IsInitialized());
}

TEST_F(AccountLinkPartsTest, RestoringPurchasesIsOnlyAskedOfAnAppleStore) {
    auto local = std::make_shared<engine::store::LocalStore>(engine::store::LocalStoreSettings{"pkg", "key"});
    local->AddCatalogProduct(IAPManager::PRODUCT_500_GOLD);
    IAPManager::SetStore(local);
    IAPManager* iap = engine::GameObject::Create("Store")->AddComponent<IAPManager>();
    iap->RestorePurchases();
    EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not initialized."));
    StepFrames(2);
    ASSERT_TRUE(IAPManager::IsInitialized());
    const engine::RuntimePlatform saved = engine::Application::platform();
    const struct {
        engine::RuntimePlatform platform;
        const char* line;
    } cases[] = {
        {engine::RuntimePlatform::IPhonePlayer,
         "RestorePurchases continuing: True. If no further messages, no purchases available to restore."},
        {engine::RuntimePlatform::OSXPlayer, "RestorePurchases started ..."},
        {engine::RuntimePlatform::Android, "RestorePurchases FAIL. Not supported on this platform. Current = Android"},
        {engine::RuntimePlatform::LinuxPlayer,
         "RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"},
    };
    for (const auto& c : cases) {
        engine::Application::setPlatform(c.platform);
        log.Clear();
        iap->RestorePurchases();
        StepFrames(2);  // the store answers on a later frame
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    engine::Application::setPlatform(saved);
}

}  // namespace
}  // namespace nettest

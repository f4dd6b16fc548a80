// Buying the currency packs: the account server opens the purchase, the local store sells
// the pack, its receipt is validated, the purchase is reported and the credit lands on the
// account link's lobby labels (the account itself follows the game server's notices).
#include <string>

#include "AccountLinkFixture.h"
#include "core/EGameEvent.h"
#include "testkit/EventRecorder.h"
#include "ui/GameUserModel.h"

namespace nettest {
namespace {

using engine::store::LocalPurchaseOutcome;
using engine::store::PurchaseFailureReason;
using engine::ui::UiDriver;
using Vantrel::Model::GameUserModel;

class AccountLinkPurchaseTest : public AccountLinkFixture {
protected:
    void SetUp() override {
        AccountLinkFixture::SetUp();
        if (IsSkipped()) return;
        NetworkConfig::ACCOUNT_ID = 1001;
        GameUserModel::Instance().mGameUserGold = 5;
        GameUserModel::Instance().mGameUserDmd = 5;
    }

    void Buy(const char* button) {
        ASSERT_TRUE(UiDriver::Click("UIExHomePage/BTN_SHOP"));
        ASSERT_TRUE(Shown("UIExHomePage/GO_SHOP"));
        ASSERT_TRUE(UiDriver::Click(std::string("UIExHomePage/GO_SHOP/") + button));
    }

    // The B1 reports the peer has received.
    int Reports() {
        int n = 0;
        for (const auto& p : Packets()) n += p["items"].is_array() && p["items"][0] == "B1" ? 1 : 0;
        return n;
    }
};

TEST_F(AccountLinkPurchaseTest, GoldAndDiamondPurchasesAreCreditedOnTheLobbyLabels) {
    StartPeer();
    LoadSceneAndConnect();
    ASSERT_TRUE(Pump([] { return IAPManager::IsInitialized(); }));
    EXPECT_TRUE(log.Contains("OnInitialized: PASS"));
    testkit::EventRecorder events;
    events.Listen(EGameEvent::eGameEent_ChangeMoney);

    Buy("BTN_BUYGOLD500");
    ASSERT_TRUE(Pump([] { return Text("UIExLobby/LBL_GOLD") == "600"; }));
    EXPECT_EQ(NetworkConfig::PURCHASE_CODE, "PC-1001-0");
    // The account waits for the game server's money notice: this link only shows the credit.
    EXPECT_EQ(GameUserModel::Instance().mGameUserGold, 5u);
    EXPECT_EQ(GameUserModel::Instance().mGameUserDmd, 5u);
    EXPECT_EQ(events.Count("eGameEent_ChangeMoney"), 0);
    EXPECT_EQ(Text("UIExLobby/LBL_DIAMOND"), "");
    EXPECT_TRUE(Shown("UIExHomePage/GO_NOTIFICATION"));
    EXPECT_EQ(Text("UIExHomePage/GO_NOTIFICATION/Text"), "PURCHASE SUCCESSFULL!!!");
    // The notification goes two seconds after it showed.
    StepFor(1.9);
    EXPECT_TRUE(Shown("UIExHomePage/GO_NOTIFICATION"));
    StepFor(0.2);
    EXPECT_FALSE(Shown("UIExHomePage/GO_NOTIFICATION"));
    for (const char* line : {"INIT PURCHASE", "INIT BUY GOLD", "Purchasing product asychronously: 'gold500'",
                             "Receipt is valid. Contents:", "ProcessPurchase: PASS. Product: 'gold500'", "SENDING"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    const json packets = Packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0]["items"], json::array({"B0", "1001", "0"}));
    EXPECT_EQ(packets[1]["items"], json::array({"B1", "1001", "PC-1001-0"}));
    ASSERT_EQ(store->FinishedTransactions().size(), 1u);
    EXPECT_EQ(store->PendingPurchases(), 0u);

    // Diamonds, with the credit sent as JSON numbers; the report goes without "SENDING".
    Script({{"B1", json::array({"200", 1, 750})}});
    log.Clear();
    ASSERT_TRUE(UiDriver::Click("UIExHomePage/GO_SHOP/BTN_BUYDIAMOND100"));
    ASSERT_TRUE(Pump([] { return Text("UIExLobby/LBL_DIAMOND") == "750"; }));
    EXPECT_EQ(GameUserModel::Instance().mGameUserDmd, 5u);
    EXPECT_EQ(Text("UIExLobby/LBL_GOLD"), "600");
    EXPECT_EQ(NetworkConfig::PURCHASE_CODE, "PC-1001-1");
    EXPECT_TRUE(log.Contains("INIT BUY DIAMOND"));
    EXPECT_TRUE(log.Contains("ProcessPurchase: PASS. Product: 'diamond100'"));
    EXPECT_FALSE(log.Contains("SENDING"));
    EXPECT_EQ(Reports(), 2);
    EXPECT_EQ(store->FinishedTransactions().size(), 2u);

    // The credit shows as the server words it, and a purchase code with JSON escapes in it
    // goes back exactly as the server sent it.
    const std::string code = "PC\\7 \"q\"";
    Script({{"B0", json::array({"200", code, "0"})}, {"B1", json::array({"200", "0", "1,250 (bonus)"})}});
    ASSERT_TRUE(UiDriver::Click("UIExHomePage/GO_SHOP/BTN_BUYGOLD500"));
    ASSERT_TRUE(Pump([] { return Text("UIExLobby/LBL_GOLD") == "1,250 (bonus)"; }));
    EXPECT_EQ(NetworkConfig::PURCHASE_CODE, code);
    EXPECT_EQ(Packets().back()["items"], json::array({"B1", "1001", code}));
    EXPECT_EQ(GameUserModel::Instance().mGameUserGold, 5u);

    ASSERT_TRUE(UiDriver::Click("UIExHomePage/GO_SHOP/BTN_CLOSESHOP"));
    EXPECT_FALSE(Shown("UIExHomePage/GO_SHOP"));
}

// Every way the store side can refuse: a log line, no report, no credit.
TEST_F(AccountLinkPurchaseTest, StoreFailuresLogAndReportNothing) {
    StartPeer();
    const struct {
        const char* what;
        std::function<void(engine::store::LocalStore&)> arrange;
        const char* line;
        std::size_t finished;  // purchases the store ended
    } cases[] = {
        {"invalid receipt",
         [](auto& s) { s.SetPurchaseOutcome(IAPManager::PRODUCT_500_GOLD, LocalPurchaseOutcome::BadReceipt); },
         "Invalid receipt, not unlocking content", 1},
        {"purchase failed",
         [](auto& s) {
             s.SetPurchaseOutcome(IAPManager::PRODUCT_500_GOLD, LocalPurchaseOutcome::Fail,
                                  PurchaseFailureReason::PaymentDeclined);
         },
         "OnPurchaseFailed: FAIL. Product: 'gold500', PurchaseFailureReason: PaymentDeclined", 0},
        {"not purchasable",
         [](auto& s) { s.AddCatalogProduct(IAPManager::PRODUCT_500_GOLD, /*available=*/false); },
         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase", 0},
        {"store unavailable",
         [](auto& s) { s.SetInitializationFailure(engine::store::InitializationFailureReason::PurchasingUnavailable); },
         "BuyProductID FAIL. Not initialized.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store = MakeStore();
        c.arrange(*store);
        IAPManager::SetStore(store);
        LoadSceneAndConnect();  // a fresh scene: a new link, store listener and panels
        const int reportsBefore = Reports();
        StepFrames(2);  // the store has answered the initialisation
        log.Clear();
        Buy("BTN_BUYGOLD500");
        ASSERT_TRUE(Pump([&] { return log.Contains(c.line); }));
        StepFrames(3);
        EXPECT_EQ(Reports(), reportsBefore);
        EXPECT_EQ(Text("UIExLobby/LBL_GOLD"), "");
        EXPECT_FALSE(Shown("UIExHomePage/GO_NOTIFICATION"));
        EXPECT_EQ(GameUserModel::Instance().mGameUserGold, 5u);
        EXPECT_EQ(store->FinishedTransactions().size(), c.finished);
        EXPECT_EQ(store->PendingPurchases(), 0u);
    }
    EXPECT_TRUE(log.Contains("INIT BUY GOLD"));
}

}  // namespace
}  // namespace nettest

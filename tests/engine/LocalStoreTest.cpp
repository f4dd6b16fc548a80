/*
 * Takes a local store through purchases from start to finish and checks the receipts it issues.
 * Requests are queued and the listener hears of them when Poll runs, so tests act, poll, and then
 * compare the recorded calls. The listener's answer decides whether a purchase ends at once or
 * stays open until it is confirmed. The store and the validator must share one package name and
 * one key, since a receipt made with others is refused.
 */
#include "engine/store/LocalStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/store/LocalReceiptValidator.h"
#include "testkit/LogCapture.h"

namespace {

using namespace engine::store;

constexpr const char* kPackage = "com.example.arena";
constexpr const char* kKey = "local-test-key-7f3a";

// Records every callback; answers purchases with `answer`.
struct Listener : StoreListener {
    // Set when initialization succeeds and null until then, which lets a test tell that a failed
    // start handed out no controller.
    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;
    std::vector<std::string> calls;
    std::vector<Product> processed;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized(StoreController& c, StoreExtensions& e) override {
        controller = &c;
        extensions = &e;
        calls.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason r) override {
        calls.push_back(std::string("init failed ") + ToString(r));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
        // Keeps a copy, because the store's own product loses its receipt once the purchase is
        // completed.
        processed.push_back(p);
        calls.push_back("process " + p.definition.id);
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        calls.push_back("failed " + p.definition.id + " " + ToString(r));
    }
};

class LocalStoreTest : public ::testing::Test {
protected:
    // The catalog is what the store sells and the config is what the game asks for. A product has
    // to be in both to be offered.
    LocalStoreTest() : store({kPackage, kKey}), validator(kPackage, kKey) {
        store.AddCatalogProduct("gold500");
        store.AddCatalogProduct("diamond100");
        config.AddProduct("gold500", ProductType::Consumable).AddProduct("diamond100", ProductType::Consumable);
    }

    // Brings the store to a ready state and clears the log, so that each test compares only the
    // calls it caused itself. Settings that affect the start must be made before this.
    void Init() {
        store.Initialize(listener, config);
        EXPECT_TRUE(listener.calls.empty()) << "nothing is reported before Poll";
        store.Poll();
        ASSERT_EQ(listener.calls, std::vector<std::string>{"initialized"});
        listener.calls.clear();
    }

    // Only starts the purchase; its outcome reaches the listener at the next Poll. The product is
    // looked up through the controller, so Init has to come first.
    void Buy(const char* id) {
        const Product* p = listener.controller->FindProduct(id);
        ASSERT_NE(p, nullptr) << id;
        listener.controller->InitiatePurchase(*p);
    }

    testkit::LogCapture log;
    LocalStore store;
    LocalReceiptValidator validator;
    StoreConfig config;
    Listener listener;
};

TEST_F(LocalStoreTest, SuccessfulPurchaseCarriesAReceiptThatValidates) {
    Init();
    const Product* gold = listener.controller->FindProduct("gold500");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->availableToPurchase);
    EXPECT_EQ(gold->definition.storeSpecificId, "gold500");
    EXPECT_EQ(listener.controller->FindProduct("ruby7"), nullptr);

    Buy("gold500");
    EXPECT_TRUE(listener.calls.empty());
    store.Poll();
    ASSERT_EQ(listener.calls, std::vector<std::string>{"process gold500"});
    // Copied because the second purchase below grows the vector, which may move its elements and
    // would leave a reference dangling.
    const Product bought = listener.processed[0];
    EXPECT_TRUE(bought.hasReceipt);
    const ReceiptValidation v = validator.Validate(bought.receipt);
    ASSERT_TRUE(v.valid) << v.error;
    ASSERT_EQ(v.receipts.size(), 1u);
    EXPECT_EQ(v.receipts[0].productId, "gold500");
    EXPECT_EQ(v.receipts[0].transactionId, bought.transactionId);
    EXPECT_EQ(v.receipts[0].purchaseDate.size(), 20u);  // 2024-01-02T03:04:05Z

    // Completed: the transaction ended and the product carries no receipt any more.
    EXPECT_EQ(store.FinishedTransactions(), std::vector<std::string>{bought.transactionId});
    EXPECT_FALSE(gold->hasReceipt);
    EXPECT_EQ(store.PendingPurchases(), 0u);

    // Consumables can be bought again, each time with a new transaction.
    Buy("gold500");
    store.Poll();
    ASSERT_EQ(listener.processed.size(), 2u);
    EXPECT_NE(listener.processed[1].transactionId, bought.transactionId);
    // The log must not give the key away, even after receipts have been made with it.
    EXPECT_FALSE(log.Contains(kKey));
}

TEST_F(LocalStoreTest, ReportsEachKindOfFailedPurchase) {
    // Adding an id again changes the entry made by the fixture, so the product is still known but
    // not on sale.
    store.AddCatalogProduct("diamond100", /*available=*/false);
    store.SetPurchaseOutcome("gold500", LocalPurchaseOutcome::Fail, PurchaseFailureReason::PaymentDeclined);
    Init();
    Buy("gold500");
    Buy("diamond100");
    // Built by hand, since looking up an id that is not sold gives null and Buy would stop there.
    Product stranger;
    stranger.definition.id = "ruby7";
    listener.controller->InitiatePurchase(stranger);
    store.Poll();
    // One Poll delivers all three results, in the order in which the purchases were started.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"failed gold500 PaymentDeclined",
                                                        "failed diamond100 ProductUnavailable",
                                                        "failed ruby7 ProductUnavailable"}));
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_TRUE(store.FinishedTransactions().empty());
}

TEST_F(LocalStoreTest, ForgedReceiptIsRefusedByTheValidator) {
    store.SetPurchaseOutcome("diamond100", LocalPurchaseOutcome::BadReceipt);
    Init();
    Buy("diamond100");
    store.Poll();
    // The store hands the bad receipt to the listener like any other purchase. Nothing but the
    // validator tells the two apart.
    ASSERT_EQ(listener.processed.size(), 1u);
    const ReceiptValidation v = validator.Validate(listener.processed[0].receipt);
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.error, "signature mismatch");
    EXPECT_TRUE(v.receipts.empty());
}

TEST_F(LocalStoreTest, PendingPurchaseStaysOpenUntilConfirmed) {
    // Must be set before the Poll that delivers the purchase, as the answer is read at that
    // moment.
    listener.answer = PurchaseProcessingResult::Pending;
    Init();
    Buy("gold500");
    store.Poll();
    EXPECT_EQ(store.PendingPurchases(), 1u);
    EXPECT_TRUE(store.FinishedTransactions().empty());

    Buy("gold500");  // the open one blocks another of the same product
    store.Poll();
    EXPECT_EQ(listener.calls.back(), "failed gold500 ExistingPurchasePending");

    // A new session is given the open purchase again.
    listener.calls.clear();
    // Initializing again stands for a restart. After two polls the purchase must have come back
    // exactly once, whichever of them delivered it.
    store.Initialize(listener, config);
    store.Poll();
    store.Poll();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"initialized", "process gold500"}));
    // The processed list was not cleared, so entry 0 is the first delivery and entry 1 the repeat.
    // Both are the same transaction, not a second sale.
    EXPECT_EQ(listener.processed[0].transactionId, listener.processed[1].transactionId);

    // The listener still answers Pending, so it is this call that closes the purchase. It takes
    // effect without another Poll.
    listener.controller->ConfirmPendingPurchase(*listener.controller->FindProduct("gold500"));
    EXPECT_EQ(store.PendingPurchases(), 0u);
    EXPECT_EQ(store.FinishedTransactions(), std::vector<std::string>{listener.processed[0].transactionId});
}

TEST_F(LocalStoreTest, InitialisationFailsWhenAskedOrWhenNothingIsSold) {
    const struct {
        bool forced;
        bool emptyCatalog;
        const char* expected;
    } cases[] = {
        {true, false, "init failed AppNotKnown"},
        {false, true, "init failed NoProductsAvailable"},
    };
    // Each case gets a store of its own. In the second one the catalog has a product, but not one
    // the config asks for, which counts as nothing to sell.
    for (const auto& k : cases) {
        LocalStore s({kPackage, kKey});
        if (!k.emptyCatalog) s.AddCatalogProduct("gold500");
        else s.AddCatalogProduct("something-else");
        if (k.forced) s.SetInitializationFailure(InitializationFailureReason::AppNotKnown);
        Listener l;
        s.Initialize(l, config);
        s.Poll();
        EXPECT_EQ(l.calls, std::vector<std::string>{k.expected});
        EXPECT_FALSE(s.Initialized());
        EXPECT_EQ(l.controller, nullptr);
    }
}

TEST_F(LocalStoreTest, DetachedListenerHearsNothing) {
    Init();
    Buy("gold500");
    // The purchase is already queued here, so detaching has to drop results that are still on
    // their way.
    store.Detach(listener);
    store.Poll();
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(LocalStoreTest, RestoreAnswersOnPoll) {
    Init();
    int answers = 0;
    // The sum tells the outcomes apart: 1 is a single success, 2 would be two answers and 100 a
    // failure.
    listener.extensions->RestoreTransactions([&](bool ok) { answers += ok ? 1 : 100; });
    EXPECT_EQ(answers, 0);
    store.Poll();
    EXPECT_EQ(answers, 1);
}

TEST_F(LocalStoreTest, CatalogLoadsFromJsonAndRejectsBadDocuments) {
    LocalStore s({kPackage, kKey});
    // An entry without the "available" field counts as on sale.
    EXPECT_TRUE(s.LoadCatalog(R"({"products":[{"id":"gold500"},{"id":"diamond100","available":false}]})"));
    Listener l;
    s.Initialize(l, config);
    s.Poll();
    ASSERT_NE(l.controller, nullptr);
    EXPECT_TRUE(l.controller->FindProduct("gold500")->availableToPurchase);
    EXPECT_FALSE(l.controller->FindProduct("diamond100")->availableToPurchase);

    // The last text has a good entry before a bad one: a single bad entry refuses the whole
    // document.
    const char* bad[] = {"", "[]", "{}", R"({"products":{}})", R"({"products":[{"id":""}]})",
                         R"({"products":[{"id":"x","available":"yes"}]})", R"({"products":[7]})",
                         R"({"products":[{"id":"ok"},{"nope":1}]})"};
    for (const char* text : bad) EXPECT_FALSE(s.LoadCatalog(text)) << text;
    EXPECT_TRUE(log.Contains("local store: the catalog is not"));
}

TEST(LocalReceiptValidator, RefusesTamperedAndForeignReceipts) {
    const PurchaseReceipt entry{"gold500", "2024-05-06T07:08:09Z", "LOCAL-9"};
    const std::string good = MakeLocalReceipt(entry, kPackage, kKey);
    // The unchanged receipt has to pass first, otherwise the refusals below would prove nothing
    // about the changes.
    ASSERT_TRUE(LocalReceiptValidator(kPackage, kKey).Validate(good).valid);

    // Parses the good receipt afresh for each change, so one case does not carry over into
    // another.
    auto edit = [&](auto change) {
        auto doc = nlohmann::json::parse(good);
        change(doc);
        return doc.dump();
    };
    // The payload is JSON held as Base64 text inside the receipt. It is decoded, changed and
    // encoded again while the old signature stays in place, so the signature no longer fits.
    auto payload = [&](auto change) {
        return edit([&](nlohmann::json& doc) {
            auto body = nlohmann::json::parse(*engine::Base64Decode(doc["Payload"].get<std::string>()));
            change(body);
            doc["Payload"] = engine::Base64Encode(body.dump());
        });
    };
    // Each case breaks one thing. A receipt for another package made with the right key gets past
    // the signature and is refused for its package. Changing only the outer transaction id makes
    // it differ from the LOCAL-9 inside the payload, which counts as malformed.
    const struct {
        std::string receipt;
        const char* error;
    } cases[] = {
        {MakeLocalReceipt(entry, kPackage, "another key"), "signature mismatch"},
        {MakeLocalReceipt(entry, "com.other.app", kKey), "receipt of another application"},
        {payload([](nlohmann::json& b) { b["productId"] = "diamond100"; }), "signature mismatch"},
        {edit([](nlohmann::json& d) { d["Store"] = "SomeStore"; }), "receipt of another store"},
        {edit([](nlohmann::json& d) { d["Signature"] = "not base64!"; }), "malformed receipt"},
        {edit([](nlohmann::json& d) { d.erase("Payload"); }), "malformed receipt"},
        {edit([](nlohmann::json& d) { d["TransactionID"] = "LOCAL-10"; }), "malformed receipt"},
        {"", "malformed receipt"},
        {"{\"Store\":", "malformed receipt"},
    };
    for (const auto& k : cases) {
        const auto v = LocalReceiptValidator(kPackage, kKey).Validate(k.receipt);
        EXPECT_FALSE(v.valid) << k.receipt;
        EXPECT_EQ(v.error, k.error) << k.receipt;
    }
    EXPECT_EQ(LocalReceiptValidator(kPackage, "").Validate(good).error, "no key data");
}

}  // namespace

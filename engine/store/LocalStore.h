#pragma once
// A store of our own for tests, tools and the demo: its catalog is set in code or from a
// small JSON text, purchases succeed or fail as asked, and successful ones carry a local
// receipt (see LocalReceiptValidator.h) signed with the configured key data.
//
// Everything the store reports is delivered by Poll(), never from inside the call that caused it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/store/Store.h"

namespace engine::store {

struct LocalStoreSettings {
    std::string packageName;
    std::string keyData;  // signs the receipts; a setting, never logged
};

enum class LocalPurchaseOutcome {
    Succeed,     // a purchase with a valid receipt
    Fail,        // OnPurchaseFailed with the chosen reason
    BadReceipt,  // a purchase whose receipt does not validate
};

class LocalStore final : public Store, private StoreController, private StoreExtensions {
public:
    explicit LocalStore(LocalStoreSettings settings);
    ~LocalStore() override;

    // --- The store side: what it sells.
    void AddCatalogProduct(std::string storeSpecificId, bool available = true);
    // {"products": [{"id": "gold500", "available": true}, ...]}; ids are store-specific
    // ids. False (catalog unchanged, a log line) when the text is not such a document.
    bool LoadCatalog(std::string_view json);

    // --- Scripting the outcome.
    // The next initialisations fail with this reason (nullopt: they succeed again).
    void SetInitializationFailure(std::optional<InitializationFailureReason> reason);
    void SetPurchaseOutcome(std::string_view productId, LocalPurchaseOutcome outcome,
                            PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled);

    // --- Store
    void Initialize(StoreListener& listener, const StoreConfig& config) override;
    void Detach(StoreListener& listener) override;
    void Poll() override;

    bool Initialized() const { return initialized_; }
    // Purchases given to the listener as Pending and not yet confirmed.
    std::size_t PendingPurchases() const;
    // Transaction ids of the purchases that ended (Complete or confirmed), oldest first.
    const std::vector<std::string>& FinishedTransactions() const { return finished_; }

private:
    // StoreController
    const Product* FindProduct(std::string_view id) const override;
    const std::vector<Product>& Products() const override { return products_; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    // StoreExtensions
    void RestoreTransactions(std::function<void(bool)> done) override;

    struct Outcome {
        LocalPurchaseOutcome outcome = LocalPurchaseOutcome::Succeed;
        PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled;
    };
    struct Delivery {
        enum class Kind { Initialized, InitFailed, Process, Failed, Restored } kind;
        std::size_t product = 0;
        InitializationFailureReason initReason = InitializationFailureReason::PurchasingUnavailable;
        PurchaseFailureReason failReason = PurchaseFailureReason::Unknown;
        std::function<void(bool)> done;
    };
    struct Pending {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    void Finish(std::size_t productIndex);
    std::size_t IndexOf(std::string_view id) const;

    LocalStoreSettings settings_;
    std::unordered_map<std::string, bool> catalog_;  // store-specific id -> available
    std::unordered_map<std::string, Outcome> outcomes_;
    std::optional<InitializationFailureReason> initFailure_;
    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<Product> products_;
    std::vector<Pending> pending_;    // one per product at most
    std::vector<Delivery> queue_;
    std::vector<std::string> finished_;
    unsigned nextTransaction_ = 1;
    unsigned generation_ = 0;         // changes with every initialisation
    Product unknown_;                 // stands for an id nobody configured, in failure reports
};

}  // namespace engine::store

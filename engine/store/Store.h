#pragma once
// The in-app store as the game sees it: a store is initialised once with the products
// the game sells and a listener; it answers on a later Poll() with the controller
// (product lookup, purchases, confirmation of pending purchases) or a failure, and
// reports every purchase to the listener, on the thread that calls Poll().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::store {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener tells the store about a purchase it was given: Complete ends it;
// Pending keeps it open until ConfirmPendingPurchase (and it is given again at the next
// initialisation until then).
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(ProductType value);
const char* ToString(InitializationFailureReason value);
const char* ToString(PurchaseFailureReason value);

struct ProductDefinition {
    std::string id;               // the game's product id
    std::string storeSpecificId;  // the id the store knows it by (the game id when not set)
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    // Set while a purchase of the product is being processed.
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;
};

class StoreConfig {
public:
    StoreConfig& AddProduct(std::string id, ProductType type, std::string storeSpecificId = {});
    const std::vector<ProductDefinition>& Products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

class StoreController {
public:
    virtual ~StoreController() = default;
    // nullptr for an id that was not configured. The pointer stays valid until the next initialisation.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual const std::vector<Product>& Products() const = 0;
    // The result arrives through the listener: ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const Product& product) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    // Asks the store to give again the purchases it still holds; `done` gets whether it could.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    virtual ~Store() = default;
    // The listener must stay alive until Detach() or the store's end.
    virtual void Initialize(StoreListener& listener, const StoreConfig& config) = 0;
    // Stops every call to the listener.
    virtual void Detach(StoreListener& listener) = 0;
    // Delivers what the store has to say. Call once per frame.
    virtual void Poll() = 0;
};

}  // namespace engine::store

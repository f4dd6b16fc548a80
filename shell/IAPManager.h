#pragma once
// The account link's store listener: buys the gold and diamond packs from the platform's
// in-app store once the account server has opened a purchase, validates the receipt and
// reports the purchase to the account server.
//
// The store is a seam: the platform's store in a real build, a LocalStore (engine/store)
// by default here, which the tests and the demo use. The receipt validator is built for
// every purchase from the store key data and the package identifier, which are settings
// (never logged); the default validator is the local store's.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/store/ReceiptValidator.h"
#include "engine/store/Store.h"

class IAPManager : public engine::Behaviour, public engine::store::StoreListener {
    ENGINE_COMPONENT(IAPManager)
public:
    IAPManager() = default;
    IAPManager(const IAPManager& o) : engine::Behaviour(o) {}

    static IAPManager* Instance() { return instance_.get(); }

    static constexpr const char* PRODUCT_500_GOLD = "gold500";
    static constexpr const char* PRODUCT_100_DIAMOND = "diamond100";

    // Set once the store is initialised; cleared when the listener goes away.
    static inline engine::store::StoreController* m_StoreController = nullptr;
    static inline engine::store::StoreExtensions* m_StoreExtensionProvider = nullptr;

    // Settings of the receipt validation. The defaults only say that nothing was configured.
    static constexpr const char* kGooglePlayKeySetting = "Store.GooglePlayKeyData";
    static constexpr const char* kAppleKeySetting = "Store.AppleKeyData";
    static constexpr const char* kPackageIdentifierSetting = "Store.PackageIdentifier";
    static constexpr const char* kUnsetGooglePlayKey = "UNSET-GOOGLE-PLAY-KEY-DATA";
    static constexpr const char* kUnsetAppleKey = "UNSET-APPLE-KEY-DATA";
    static constexpr const char* kUnsetPackageIdentifier = "unset.package.identifier";

    struct StoreKeys {
        std::string googlePlayKeyData;
        std::string appleKeyData;
        std::string packageIdentifier;
    };
    using ValidatorFactory = std::function<std::unique_ptr<engine::store::ReceiptValidator>(const StoreKeys&)>;

    // The store every IAPManager talks to. Replacing it forgets the old store's controller.
    static void SetStore(std::shared_ptr<engine::store::Store> store);
    // The store in use; a local store (selling both packs, signing with the settings' key
    // data) when none was set.
    static engine::store::Store& GetStore();
    // Null restores the default (the local store's validator, with the Google Play key data).
    static void SetValidatorFactory(ValidatorFactory factory);

    static bool IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }

    void Buy500Gold();
    void Buy100Diamond();
    // 0: the gold pack, 1: the diamond pack, anything else: nothing.
    void InitBuy(int shopId);
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    // StoreListener
    void OnInitialized(engine::store::StoreController& controller, engine::store::StoreExtensions& extensions) override;
    void OnInitializeFailed(engine::store::InitializationFailureReason reason) override;
    engine::store::PurchaseProcessingResult ProcessPurchase(const engine::store::Product& product) override;
    void OnPurchaseFailed(const engine::store::Product& product, engine::store::PurchaseFailureReason reason) override;

    void Awake() override;
    void Start() override;
    // Delivers the store's answers on the main thread.
    void Update() override;
    void OnDestroy() override;

private:
    void InitializePurchasing();
    void OpenPurchase(const char* kind);

    static inline engine::Ref<IAPManager> instance_;
};

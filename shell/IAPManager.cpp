/*
 * Carries a pack purchase from the button to the account server in two halves. Buy500Gold and
 * Buy100Diamond only send a B0 packet; InitBuy starts the store purchase, whose outcome comes back
 * through ProcessPurchase or OnPurchaseFailed. Awake lets one instance hold instance_, Start
 * initialises the store and Update polls it for answers. The store, its controller and its
 * extensions are static and can outlive an instance, so OnDestroy and SetStore detach the listener
 * and clear the two pointers.
 */
#include "shell/IAPManager.h"

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/store/LocalReceiptValidator.h"
#include "engine/store/LocalStore.h"
#include "net/DataEncryptor.h"
#include "net/NetworkConfig.h"
#include "shell/NetworkExManager.h"

using namespace engine::store;
using Vantrel::Network::NetworkConfig;

namespace {

std::shared_ptr<Store>& StoreSlot() {
    static std::shared_ptr<Store> store;
    return store;
}

IAPManager::ValidatorFactory& FactorySlot() {
    static IAPManager::ValidatorFactory factory;
    return factory;
}

IAPManager::StoreKeys ReadKeys() {
    using engine::Settings;
    return {Settings::GetString(IAPManager::kGooglePlayKeySetting, IAPManager::kUnsetGooglePlayKey),
            Settings::GetString(IAPManager::kAppleKeySetting, IAPManager::kUnsetAppleKey),
            Settings::GetString(IAPManager::kPackageIdentifierSetting, IAPManager::kUnsetPackageIdentifier)};
}

void WipeKeys(IAPManager::StoreKeys& keys) {
    DataEncryptor::Wipe(keys.googlePlayKeyData);
    DataEncryptor::Wipe(keys.appleKeyData);
}

const char* PlatformName(engine::RuntimePlatform p) {
    using engine::RuntimePlatform;
    switch (p) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    return "Unknown";
}

}  // namespace

void IAPManager::SetStore(std::shared_ptr<Store> store) {
    // The listener is detached while the old store is still in the slot; both pointers came from
    // that store and are cleared with it. InitializePurchasing is called only from Start, so a
    // store set after Start is not initialised by the live instance.
    if (IAPManager* live = instance_.get(); live && StoreSlot()) StoreSlot()->Detach(*live);
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    StoreSlot() = std::move(store);
}

Store& IAPManager::GetStore() {
    std::shared_ptr<Store>& slot = StoreSlot();
    // An empty slot, also after SetStore(nullptr), gets a local store built from the settings of
    // that moment; later calls return the same one. The keys are wiped only after the store has
    // been built from them.
    if (!slot) {
        StoreKeys keys = ReadKeys();
        auto local = std::make_shared<LocalStore>(LocalStoreSettings{keys.packageIdentifier, keys.googlePlayKeyData});
        local->AddCatalogProduct(PRODUCT_500_GOLD);
        local->AddCatalogProduct(PRODUCT_100_DIAMOND);
        WipeKeys(keys);
        slot = std::move(local);
    }
    return *slot;
}

void IAPManager::SetValidatorFactory(ValidatorFactory factory) { FactorySlot() = std::move(factory); }

void IAPManager::Awake() {
    // A second instance destroys its own game object and never takes instance_, which is why the
    // later callbacks compare instance_ with this.
    if (IAPManager* live = instance_.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void IAPManager::Start() {
    if (instance_.get() != this) return;
    if (!m_StoreController) InitializePurchasing();
}

void IAPManager::Update() {
    if (instance_.get() == this) GetStore().Poll();
}

void IAPManager::OnDestroy() {
    // A duplicate leaves here at once, or it would detach the live instance and clear its
    // controller. Below, StoreSlot is asked directly because GetStore would build a store just to
    // detach from it.
    if (instance_.get() != this) return;
    // The store must not call a listener that is gone; the next one initialises again.
    if (StoreSlot()) StoreSlot()->Detach(*this);
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    instance_.reset();
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    StoreConfig builder;
    builder.AddProduct(PRODUCT_500_GOLD, ProductType::Consumable);
    builder.AddProduct(PRODUCT_100_DIAMOND, ProductType::Consumable);
    // Only starts the work; IsInitialized turns true when the store calls OnInitialized.
    GetStore().Initialize(*this, builder);
}

// The kind is "0" for gold and "1" for diamonds, the same numbers InitBuy takes as shopId. For
// account 42 and gold the packet is B0, 42, 0. The store is not touched here.
void IAPManager::OpenPurchase(const char* kind) {
    NetworkExManager* link = NetworkExManager::Instance();
    if (!link) {
        engine::Log::Warning("account link: no link in the scene; the purchase is not opened");
        return;
    }
    link->SendPacket({"B0", std::to_string(NetworkConfig::ACCOUNT_ID), kind});
}

void IAPManager::Buy500Gold() { OpenPurchase("0"); }

void IAPManager::Buy100Diamond() { OpenPurchase("1"); }

void IAPManager::InitBuy(int shopId) {
    if (shopId == 0) {
        engine::Log::Info("INIT BUY GOLD");
        BuyProductID(PRODUCT_500_GOLD);
    } else if (shopId == 1) {
        engine::Log::Info("INIT BUY DIAMOND");
        BuyProductID(PRODUCT_100_DIAMOND);
    }
}

void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Warning("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = m_StoreController->FindProduct(productId);
    if (product && product->availableToPurchase) {
        engine::Log::Info("Purchasing product asychronously: '" + product->definition.id + "'");
        m_StoreController->InitiatePurchase(*product);
    } else {
        engine::Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Warning("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    // OSXEditor is not among the accepted platforms, so the macOS editor takes the warning path as
    // well.
    if (platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXPlayer) {
        engine::Log::Info("RestorePurchases started ...");
        // The callback only logs and captures nothing from this instance, so it does not depend on
        // the instance still being alive.
        m_StoreExtensionProvider->RestoreTransactions([](bool result) {
            engine::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                              ". If no further messages, no purchases available to restore.");
        });
    } else {
        engine::Log::Warning(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                             PlatformName(platform));
    }
}

// The pointers are borrowed from the store, not owned, and IsInitialized needs both.
void IAPManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    engine::Log::Debug("OnInitialized: PASS");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

// Both pointers stay null, so BuyProductID and RestorePurchases go on refusing; nothing here tries
// again.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    engine::Log::Warning(std::string("OnInitializeFailed InitializationFailureReason:") + ToString(reason));
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    StoreKeys keys = ReadKeys();
    const ValidatorFactory& factory = FactorySlot();
    std::unique_ptr<ReceiptValidator> validator =
        factory ? factory(keys) : std::make_unique<LocalReceiptValidator>(keys.packageIdentifier, keys.googlePlayKeyData);
    // Wiped before Validate runs, so a validator from a factory must keep its own copy of any key
    // data it needs rather than a reference to keys.
    WipeKeys(keys);
    const ReceiptValidation result = validator ? validator->Validate(product.receipt) : ReceiptValidation{};
    if (!result.valid) {
        engine::Log::Warning("Invalid receipt, not unlocking content");
        return PurchaseProcessingResult::Complete;
    }
    engine::Log::Info("Receipt is valid. Contents:");
    for (const PurchaseReceipt& entry : result.receipts) {
        engine::Log::Info(entry.productId);
        engine::Log::Info(entry.purchaseDate);
        engine::Log::Info(entry.transactionId);
    }
    const std::string& id = product.definition.id;
    const bool gold = id == PRODUCT_500_GOLD;
    if (gold || id == PRODUCT_100_DIAMOND) {
        engine::Log::Info("ProcessPurchase: PASS. Product: '" + id + "'");
        if (gold) engine::Log::Debug("SENDING");
        if (NetworkExManager* link = NetworkExManager::Instance()) {
            // B1 carries the account id and PURCHASE_CODE; the product id is not in the packet, so
            // both packs send the same form.
            link->SendPacket({"B1", std::to_string(NetworkConfig::ACCOUNT_ID), NetworkConfig::PURCHASE_CODE});
        } else {
            engine::Log::Warning("account link: no link in the scene; the purchase is not reported");
        }
    } else {
        engine::Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    }
    return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    engine::Log::Warning("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                         "', PurchaseFailureReason: " + ToString(reason));
}

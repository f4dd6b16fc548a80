#include "engine/store/LocalStore.h"

#include <openssl/crypto.h>

#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/store/LocalReceiptValidator.h"
#include "engine/Json.h"

namespace engine::store {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::string UtcNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

const char* ToString(ProductType value) {
    switch (value) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "Unknown";
}

const char* ToString(InitializationFailureReason value) {
    switch (value) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailureReason value) {
    switch (value) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

StoreConfig& StoreConfig::AddProduct(std::string id, ProductType type, std::string storeSpecificId) {
    if (storeSpecificId.empty()) storeSpecificId = id;
    for (auto& p : products_) {
        if (p.id == id) {  // the last definition of an id wins
            p.type = type;
            p.storeSpecificId = std::move(storeSpecificId);
            return *this;
        }
    }
    products_.push_back(ProductDefinition{std::move(id), std::move(storeSpecificId), type});
    return *this;
}

LocalStore::LocalStore(LocalStoreSettings settings) : settings_(std::move(settings)) {}

LocalStore::~LocalStore() {
    if (!settings_.keyData.empty()) OPENSSL_cleanse(settings_.keyData.data(), settings_.keyData.size());
}

void LocalStore::AddCatalogProduct(std::string storeSpecificId, bool available) {
    catalog_[std::move(storeSpecificId)] = available;
}

bool LocalStore::LoadCatalog(std::string_view json) {
    const auto doc = ParseJson(json);
    const auto bad = [] {
        Log::Error("local store: the catalog is not a {\"products\": [...]} document");
        return false;
    };
    if (!doc.is_object()) return bad();
    auto list = doc.find("products");
    if (list == doc.end() || !list->is_array()) return bad();
    std::vector<std::pair<std::string, bool>> entries;
    for (const auto& item : *list) {
        if (!item.is_object()) return bad();
        auto id = item.find("id");
        if (id == item.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) return bad();
        bool available = true;
        if (auto a = item.find("available"); a != item.end()) {
            if (!a->is_boolean()) return bad();
            available = a->get<bool>();
        }
        entries.emplace_back(id->get<std::string>(), available);
    }
    for (auto& [id, available] : entries) catalog_[std::move(id)] = available;
    return true;
}

void LocalStore::SetInitializationFailure(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }

void LocalStore::SetPurchaseOutcome(std::string_view productId, LocalPurchaseOutcome outcome,
                                    PurchaseFailureReason reason) {
    outcomes_[std::string(productId)] = Outcome{outcome, reason};
}

void LocalStore::Initialize(StoreListener& listener, const StoreConfig& config) {
    listener_ = &listener;
    initialized_ = false;
    queue_.clear();
    ++generation_;
    products_.clear();
    for (const auto& def : config.Products()) {
        Product p;
        p.definition = def;
        auto it = catalog_.find(def.storeSpecificId);
        p.availableToPurchase = it != catalog_.end() && it->second;
        products_.push_back(std::move(p));
    }
    Delivery d{};
    if (initFailure_) {
        d.kind = Delivery::Kind::InitFailed;
        d.initReason = *initFailure_;
    } else {
        bool any = false;
        for (const auto& p : products_) any = any || catalog_.count(p.definition.storeSpecificId) > 0;
        d.kind = any ? Delivery::Kind::Initialized : Delivery::Kind::InitFailed;
        d.initReason = InitializationFailureReason::NoProductsAvailable;
    }
    queue_.push_back(std::move(d));
}

void LocalStore::Detach(StoreListener& listener) {
    if (listener_ != &listener) return;
    listener_ = nullptr;
    queue_.clear();
}

std::size_t LocalStore::IndexOf(std::string_view id) const {
    for (std::size_t i = 0; i < products_.size(); ++i) {
        if (products_[i].definition.id == id) return i;
    }
    return kNone;
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    const std::size_t i = IndexOf(id);
    return i == kNone ? nullptr : &products_[i];
}

void LocalStore::InitiatePurchase(const Product& product) {
    const std::size_t index = IndexOf(product.definition.id);
    Delivery d{};
    d.kind = Delivery::Kind::Failed;
    d.product = index;
    if (index == kNone) {
        unknown_ = product;
        d.failReason = PurchaseFailureReason::ProductUnavailable;
    } else if (!initialized_) {
        d.failReason = PurchaseFailureReason::PurchasingUnavailable;
    } else if (!products_[index].availableToPurchase) {
        d.failReason = PurchaseFailureReason::ProductUnavailable;
    } else {
        bool open = false;
        for (const auto& p : pending_) open = open || p.productId == product.definition.id;
        const auto it = outcomes_.find(product.definition.id);
        const Outcome outcome = it == outcomes_.end() ? Outcome{} : it->second;
        if (open) {
            d.failReason = PurchaseFailureReason::ExistingPurchasePending;
        } else if (outcome.outcome == LocalPurchaseOutcome::Fail) {
            d.failReason = outcome.reason;
        } else {
            Pending p;
            p.productId = product.definition.id;
            p.transactionId = "LOCAL-" + std::to_string(nextTransaction_++);
            const PurchaseReceipt entry{products_[index].definition.storeSpecificId, UtcNow(), p.transactionId};
            p.receipt = MakeLocalReceipt(entry, settings_.packageName, settings_.keyData);
            if (outcome.outcome == LocalPurchaseOutcome::BadReceipt) {
                // Signed with other key data: the receipt reads well but does not validate.
                p.receipt = MakeLocalReceipt(entry, settings_.packageName, settings_.keyData + "#forged");
            }
            pending_.push_back(std::move(p));
            d.kind = Delivery::Kind::Process;
        }
    }
    queue_.push_back(std::move(d));
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    const std::size_t index = IndexOf(product.definition.id);
    if (index != kNone) Finish(index);
}

void LocalStore::Finish(std::size_t index) {
    Product& product = products_[index];
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].productId != product.definition.id) continue;
        finished_.push_back(std::move(pending_[i].transactionId));
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        product.hasReceipt = false;
        product.receipt.clear();
        product.transactionId.clear();
        return;
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    Delivery d{};
    d.kind = Delivery::Kind::Restored;
    d.done = std::move(done);
    queue_.push_back(std::move(d));
}

std::size_t LocalStore::PendingPurchases() const { return pending_.size(); }

void LocalStore::Poll() {
    if (queue_.empty()) return;
    std::vector<Delivery> batch;
    batch.swap(queue_);
    const unsigned generation = generation_;
    for (auto& d : batch) {
        // A callback may initialise again (products rebuilt) or detach the listener.
        if (!listener_ || generation != generation_) break;
        switch (d.kind) {
            case Delivery::Kind::Initialized:
                initialized_ = true;
                listener_->OnInitialized(*this, *this);
                // Purchases left open by an earlier session are given again.
                for (const auto& p : pending_) {
                    Delivery again{};
                    again.kind = Delivery::Kind::Process;
                    again.product = IndexOf(p.productId);
                    if (again.product != kNone) queue_.push_back(std::move(again));
                }
                break;
            case Delivery::Kind::InitFailed:
                listener_->OnInitializeFailed(d.initReason);
                break;
            case Delivery::Kind::Failed:
                listener_->OnPurchaseFailed(d.product == kNone ? unknown_ : products_[d.product], d.failReason);
                break;
            case Delivery::Kind::Process: {
                Product& product = products_[d.product];
                const Pending* open = nullptr;
                for (const auto& p : pending_) {
                    if (p.productId == product.definition.id) open = &p;
                }
                if (!open) break;  // confirmed meanwhile
                product.hasReceipt = true;
                product.receipt = open->receipt;
                product.transactionId = open->transactionId;
                const std::size_t index = d.product;
                if (listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete &&
                    generation == generation_) {
                    Finish(index);
                }
                break;
            }
            case Delivery::Kind::Restored:
                if (d.done) d.done(true);
                break;
        }
    }
}

}  // namespace engine::store

#include "engine/store/LocalReceiptValidator.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/Json.h"

namespace engine::store {

namespace {

std::string Sign(std::string_view payload, std::string_view key) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac, &len)) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(mac), len);
}

const std::string* StringField(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return nullptr;
    return &it->get_ref<const std::string&>();
}

ReceiptValidation Invalid(std::string why) {
    ReceiptValidation r;
    r.error = std::move(why);
    return r;
}

}  // namespace

LocalReceiptValidator::LocalReceiptValidator(std::string packageName, std::string keyData)
    : packageName_(std::move(packageName)), key_(std::move(keyData)) {}

LocalReceiptValidator::~LocalReceiptValidator() {
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

ReceiptValidation LocalReceiptValidator::Validate(std::string_view receipt) const {
    if (key_.empty()) return Invalid("no key data");
    const auto doc = ParseJson(receipt);
    if (!doc.is_object()) return Invalid("malformed receipt");
    const auto* store = StringField(doc, "Store");
    const auto* payloadText = StringField(doc, "Payload");
    const auto* signatureText = StringField(doc, "Signature");
    if (!store || !payloadText || !signatureText) return Invalid("malformed receipt");
    if (*store != kLocalStoreName) return Invalid("receipt of another store");
    const auto payload = Base64Decode(*payloadText);
    const auto signature = Base64Decode(*signatureText);
    if (!payload || !signature) return Invalid("malformed receipt");
    const std::string expected = Sign(*payload, key_);
    if (expected.empty() || expected.size() != signature->size() ||
        CRYPTO_memcmp(expected.data(), signature->data(), expected.size()) != 0) {
        return Invalid("signature mismatch");
    }
    const auto body = ParseJson(*payload);
    if (!body.is_object()) return Invalid("malformed receipt");
    const auto* product = StringField(body, "productId");
    const auto* transaction = StringField(body, "transactionId");
    const auto* date = StringField(body, "purchaseDate");
    const auto* package = StringField(body, "packageName");
    if (!product || !transaction || !date || !package) return Invalid("malformed receipt");
    if (*package != packageName_) return Invalid("receipt of another application");
    const auto* outerTransaction = StringField(doc, "TransactionID");
    if (outerTransaction && *outerTransaction != *transaction) return Invalid("malformed receipt");
    ReceiptValidation r;
    r.valid = true;
    r.receipts.push_back(PurchaseReceipt{*product, *date, *transaction});
    return r;
}

std::string MakeLocalReceipt(const PurchaseReceipt& entry, std::string_view packageName, std::string_view keyData) {
    const nlohmann::json body = {
        {"productId", entry.productId},
        {"transactionId", entry.transactionId},
        {"purchaseDate", entry.purchaseDate},
        {"packageName", std::string(packageName)},
    };
    const std::string payload = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const nlohmann::json doc = {
        {"Store", std::string(kLocalStoreName)},
        {"TransactionID", entry.transactionId},
        {"Payload", Base64Encode(payload)},
        {"Signature", Base64Encode(Sign(payload, keyData))},
    };
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::store

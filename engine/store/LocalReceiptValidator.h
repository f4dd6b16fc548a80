#pragma once
// Receipts issued by the local store, and their validator.
//
// A local receipt is the JSON text
//   {"Store":"LocalStore","TransactionID":T,"Payload":P,"Signature":S}
// where P is Base64 of the JSON {"productId","transactionId","purchaseDate","packageName"}
// and S is Base64 of HMAC-SHA256 over the bytes of P's JSON, keyed with the store
// account's key data. The key data is a deployment setting, never written to a log.
#include <string>
#include <string_view>

#include "engine/store/ReceiptValidator.h"

namespace engine::store {

inline constexpr std::string_view kLocalStoreName = "LocalStore";

class LocalReceiptValidator : public ReceiptValidator {
public:
    LocalReceiptValidator(std::string packageName, std::string keyData);
    ~LocalReceiptValidator() override;
    LocalReceiptValidator(const LocalReceiptValidator&) = delete;
    LocalReceiptValidator& operator=(const LocalReceiptValidator&) = delete;

    ReceiptValidation Validate(std::string_view receipt) const override;

private:
    std::string packageName_;
    std::string key_;
};

// Builds and signs a local receipt for one purchase.
std::string MakeLocalReceipt(const PurchaseReceipt& entry, std::string_view packageName, std::string_view keyData);

}  // namespace engine::store

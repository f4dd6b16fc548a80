#pragma once
// Receipt validation: the game hands the store's receipt of a purchase to a validator,
// built with the key data of the store accounts and the application's package id.
#include <string>
#include <string_view>
#include <vector>

namespace engine::store {

struct PurchaseReceipt {
    std::string productId;
    std::string purchaseDate;  // ISO 8601, UTC
    std::string transactionId;
};

struct ReceiptValidation {
    bool valid = false;
    std::vector<PurchaseReceipt> receipts;  // the entries of a valid receipt
    std::string error;                      // why an invalid one was refused
};

class ReceiptValidator {
public:
    virtual ~ReceiptValidator() = default;
    virtual ReceiptValidation Validate(std::string_view receipt) const = 0;
};

}  // namespace engine::store

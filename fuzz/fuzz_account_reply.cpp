// Reading the account server's replies: the argument as sent (any JSON value, or a text
// that should be Base64 of a JSON array) and the items read from it, with the number
// conversions the reply handlers apply.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "net/DataEncryptor.h"

namespace {

void Read(const nlohmann::json& args) {
    const DataEncryptor::Reply r = DataEncryptor::DecodeReply(args);
    if (r.ok == !r.error.empty()) __builtin_trap();  // exactly one of the two
    for (const std::string& item : r.items) {
        (void)engine::text::ParseInt32(item);
        (void)engine::text::ParseUInt64(item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The bytes as the decoded payload, and as the argument itself.
    Read(nlohmann::json::array({engine::Base64Encode(text)}));
    Read(nlohmann::json::array({std::string(text)}));
    const auto doc = engine::ParseJson(text);
    if (!doc.is_discarded()) Read(doc);
    return 0;
}

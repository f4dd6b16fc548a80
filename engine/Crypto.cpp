/*
 * Wraps OpenSSL's block functions for Base64, adding what they leave to the caller: splitting long
 * input, trimming the output buffer, and checking the text strictly before decoding.
 */
#include "engine/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine {

namespace {

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Call only for characters that pass IsBase64Char; anything unmatched, '=' included, would come
// out as 63.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out;
    // EVP_EncodeBlock takes an int length; encode in slices of a multiple of three bytes.
    constexpr std::size_t kSlice = 3 * (1u << 20);
    out.reserve((bytes.size() + 2) / 3 * 4 + 1);
    for (std::size_t pos = 0; pos < bytes.size(); pos += kSlice) {
        const std::size_t n = std::min(kSlice, bytes.size() - pos);
        const std::size_t at = out.size();
        // The extra byte is for the terminating NUL that EVP_EncodeBlock writes. Five bytes need 8
        // characters, so 9 are reserved here and the resize below cuts back to 8.
        out.resize(at + (n + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at),
                                            reinterpret_cast<const unsigned char*>(bytes.data() + pos),
                                            static_cast<int>(n));
        out.resize(at + static_cast<std::size_t>(written));
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    // Non-empty text in whole groups has at least four characters, which keeps the indexing from
    // the end below in range.
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    std::size_t pad = 0;
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    // An '=' before the final padding fails here, as does white space, which EVP_DecodeBlock would
    // otherwise trim at the ends.
    for (std::size_t i = 0; i < text.size() - pad; ++i) {
        if (!IsBase64Char(text[i])) return std::nullopt;
    }
    // The bits after the last byte must be zero: every text has one spelling only.
    if (pad == 1 && (Base64Value(text[text.size() - 2]) & 0x3) != 0) return std::nullopt;
    // With two '=' the last character gives only its top two bits to the byte. "QQ==" passes (16 &
    // 0xF is 0), "QR==" does not (17 & 0xF is 1).
    if (pad == 2 && (Base64Value(text[text.size() - 3]) & 0xF) != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    out.resize(out.size() - pad);
    return out;
}

}  // namespace engine

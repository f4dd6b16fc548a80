#pragma once
// Base64 (standard alphabet, with padding) through OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::string_view bytes);

// Strict: the text must be whole groups of four characters of the standard alphabet,
// with '=' padding only at the end (at most two), zero bits after the last byte and no
// white space. Anything else yields nullopt. An empty text decodes to empty bytes.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine

#pragma once
// JSON from outside (peers, stored files) parsed with a bound on nesting: the library's
// copy, dump and compare recurse once per level, so a document nested deeply enough would
// overflow the stack long after it was read.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

constexpr int kJsonMaxDepth = 64;

// The document, or a discarded value (is_discarded()) when the text is not JSON or nests
// arrays and objects more than `maxDepth` levels deep.
nlohmann::json ParseJson(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace engine

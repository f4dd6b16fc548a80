#pragma once
// The requests the windows send to the servers, bound at start-up to the protocol
// controller's senders. Unbound, a request goes nowhere.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Vantrel::View {

struct UiRequests {
    // First-login registration: nickname (UTF-8), head id, sex code (1 boy, 2 girl).
    static inline std::function<void(const std::string& usName, std::span<const std::uint8_t> nickName,
                                     int headerID, std::uint8_t sex)>
        GameCompleteBaseInfo;
};

}  // namespace Vantrel::View

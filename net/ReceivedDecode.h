#pragma once
// The one decode of a received body before its handler runs.
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "net/NetCodec.h"
#include "net/NetMessageTable.h"

namespace Vantrel::Network {

// The report of a body that did not decode as T: one line naming the id, the class and what
// broke the reading rules (or the reason the decode raised). Out of the usual path: a body
// that decodes builds no reason.
template <class T>
[[gnu::cold, gnu::noinline]] void ReportUndecodable(std::int32_t id, std::span<const std::uint8_t> body,
                                                    const char* raised) {
    std::string why;
    try {
        why = raised ? std::string(raised) : NetCodec::Why<T>(body);
    } catch (const std::exception& e) {
        why = e.what();
    }
    NetMessageTable::Undecodable(id, why);
}

// The body of a received `id` decoded as T, or null; a failure is reported as the id's row
// says (a line naming id, class and reason, or ProtoDecodeError). The decoded message stays
// valid until the next body of the same class is decoded: handlers run one at a time.
template <class T>
const T* ReceiveDecode(std::int32_t id, std::span<const std::uint8_t> body) {
    static T msg;  // one object per class, reused: no allocation once warm
    try {
        if (NetCodec::Decode(body, msg)) return &msg;
    } catch (const std::exception& e) {
        ReportUndecodable<T>(id, body, e.what());
        return nullptr;
    }
    ReportUndecodable<T>(id, body, nullptr);
    return nullptr;
}

}  // namespace Vantrel::Network

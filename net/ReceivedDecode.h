#pragma once
// The one decode of a received body before its handler runs.
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "net/NetCodec.h"
#include "net/NetMessageTable.h"

namespace Vantrel::Network {

// The body of a received `id` decoded as T, or null; a failure is reported as the id's row
// says (a line naming id, class and reason, or ProtoDecodeError). The decoded message stays
// valid until the next body of the same class is decoded: handlers run one at a time.
template <class T>
const T* ReceiveDecode(std::int32_t id, std::span<const std::uint8_t> body) {
    static T msg;  // one object per class, reused: no allocation once warm
    std::string why;
    bool ok = false;
    try {
        ok = NetCodec::Decode(body, msg, &why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (ok) return &msg;
    NetMessageTable::Undecodable(id, why);
    return nullptr;
}

}  // namespace Vantrel::Network

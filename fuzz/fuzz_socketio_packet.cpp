// Decoding of what a socket.io server sends: Engine.IO packets, the handshake,
// Socket.IO packets, and the Base64 texts carried inside them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Crypto.h"
#include "engine/net/SocketIoPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto eio = engine::DecodeEngineIoPacket(text)) {
        if (eio->type == engine::EngineIoPacketType::Open) (void)engine::DecodeEngineIoHandshake(eio->data);
        if (eio->type == engine::EngineIoPacketType::Message) {
            if (const auto sio = engine::DecodeSocketIoPacket(eio->data)) {
                (void)sio->data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            }
        }
    }
    if (const auto bytes = engine::Base64Decode(text)) {
        if (engine::Base64Encode(*bytes) != text) __builtin_trap();  // strict decoding round-trips
    }
    return 0;
}

#pragma once
// The text packets of the socket.io wire (Engine.IO protocol 4, Socket.IO protocol 5)
// as they travel over a WebSocket: one Engine.IO packet per WebSocket message, and a
// Socket.IO packet inside every Engine.IO "message" packet.
//
// Decoding never throws: a packet that does not follow the protocol yields nullopt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class EngineIoPacketType : std::uint8_t { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct EngineIoPacket {
    EngineIoPacketType type = EngineIoPacketType::Noop;
    std::string_view data;  // points into the decoded text
};

// The handshake the server sends first.
struct EngineIoHandshake {
    std::string sid;
    int pingIntervalMs = 0;
    int pingTimeoutMs = 0;
    std::int64_t maxPayload = 0;
};

enum class SocketIoPacketType : std::uint8_t {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> ackId;
    int attachments = 0;          // binary packets only
    nlohmann::json data;          // null when the packet has no payload
};

std::optional<EngineIoPacket> DecodeEngineIoPacket(std::string_view text);
// The payload of an Open packet; nullopt when a field is missing or out of range.
std::optional<EngineIoHandshake> DecodeEngineIoHandshake(std::string_view json);

// Checks the payload rules of each packet type too: an Event carries a non-empty array
// whose first item is a string (the event name), an Ack an array, a ConnectError an
// object or a string, a Connect an object or nothing, a Disconnect nothing.
std::optional<SocketIoPacket> DecodeSocketIoPacket(std::string_view text);

// "42" + JSON of [name, args...] for the default namespace. `args` is a JSON array of the
// event's arguments.
std::string EncodeSocketIoEvent(std::string_view name, const nlohmann::json& args);

}  // namespace engine

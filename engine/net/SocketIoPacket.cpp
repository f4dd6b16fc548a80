#include "engine/net/SocketIoPacket.h"
#include "engine/Json.h"

#include <limits>

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A positive JSON integer that fits an int.
std::optional<int> PositiveInt(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    if (v <= 0 || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

std::optional<EngineIoPacket> DecodeEngineIoPacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    EngineIoPacket p;
    p.type = static_cast<EngineIoPacketType>(text[0] - '0');
    p.data = text.substr(1);
    return p;
}

std::optional<EngineIoHandshake> DecodeEngineIoHandshake(std::string_view json) {
    auto doc = ParseJson(json);
    if (!doc.is_object()) return std::nullopt;
    auto sid = doc.find("sid");
    if (sid == doc.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) return std::nullopt;
    const auto interval = PositiveInt(doc, "pingInterval");
    const auto timeout = PositiveInt(doc, "pingTimeout");
    if (!interval || !timeout) return std::nullopt;
    EngineIoHandshake h;
    h.sid = sid->get<std::string>();
    h.pingIntervalMs = *interval;
    h.pingTimeoutMs = *timeout;
    if (auto mp = doc.find("maxPayload"); mp != doc.end() && mp->is_number_integer()) h.maxPayload = mp->get<std::int64_t>();
    return h;
}

std::optional<SocketIoPacket> DecodeSocketIoPacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    SocketIoPacket p;
    p.type = static_cast<SocketIoPacketType>(text[0] - '0');
    std::size_t i = 1;

    if (p.type == SocketIoPacketType::BinaryEvent || p.type == SocketIoPacketType::BinaryAck) {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]) && i - start < 6) ++i;
        if (i == start || i >= text.size() || text[i] != '-') return std::nullopt;
        p.attachments = 0;
        for (std::size_t k = start; k < i; ++k) p.attachments = p.attachments * 10 + (text[k] - '0');
        ++i;
    }

    if (i < text.size() && text[i] == '/') {
        const std::size_t start = i;
        while (i < text.size() && text[i] != ',') ++i;
        p.nsp = std::string(text.substr(start, i - start));
        if (i < text.size()) ++i;  // the comma
    }

    if (i < text.size() && IsDigit(text[i])) {
        const std::size_t start = i;
        std::uint64_t id = 0;
        while (i < text.size() && IsDigit(text[i])) {
            if (i - start >= 15) return std::nullopt;  // keeps the id exact in a double, as peers read it
            id = id * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++i;
        }
        p.ackId = id;
    }

    if (i < text.size()) {
        p.data = ParseJson(text.substr(i));
        if (p.data.is_discarded()) return std::nullopt;
    }

    const bool none = p.data.is_null() && i >= text.size();
    switch (p.type) {
        case SocketIoPacketType::Connect:
            if (!none && !p.data.is_object()) return std::nullopt;
            break;
        case SocketIoPacketType::Disconnect:
            if (!none) return std::nullopt;
            break;
        case SocketIoPacketType::Event:
        case SocketIoPacketType::BinaryEvent:
            if (!p.data.is_array() || p.data.empty() || !p.data[0].is_string()) return std::nullopt;
            break;
        case SocketIoPacketType::Ack:
        case SocketIoPacketType::BinaryAck:
            if (!p.data.is_array()) return std::nullopt;
            break;
        case SocketIoPacketType::ConnectError:
            if (!p.data.is_object() && !p.data.is_string()) return std::nullopt;
            break;
    }
    return p;
}

std::string EncodeSocketIoEvent(std::string_view name, const nlohmann::json& args) {
    nlohmann::json packet = nlohmann::json::array();
    packet.push_back(std::string(name));
    if (args.is_array()) {
        for (const auto& a : args) packet.push_back(a);
    } else if (!args.is_null()) {
        packet.push_back(args);
    }
    // Replacement instead of an exception for text that is not valid UTF-8.
    return "42" + packet.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine

#include "net/Clog.h"

#include "config/AppConfig.h"
#include "engine/Log.h"

namespace {

void Write(engine::LogLevel level, const char* tag, std::string_view text) {
    if (!AppConfig::SHOW_DEBUG) return;
    std::string line(tag);
    line.append(text);
    line.append(Clog::kEnd);
    engine::Log::Write(level, line);
}

}  // namespace

std::string Clog::E(std::string_view text) {
    Write(engine::LogLevel::Error, kError, text);
    return std::string(text);
}

std::string Clog::D(std::string_view text) {
    Write(engine::LogLevel::Info, kDebug, text);
    return std::string(text);
}

std::string Clog::N(std::string_view text) {
    Write(engine::LogLevel::Info, kNetwork, text);
    return std::string(text);
}

std::string Clog::V(std::string_view text) {
    Write(engine::LogLevel::Info, kChecker, text);
    return std::string(text);
}

std::string Clog::U(std::string_view text) {
    Write(engine::LogLevel::Info, kUniversal, text);
    return std::string(text);
}

void Clog::SendPacket(std::string_view text) { Write(engine::LogLevel::Info, kSendPacket, text); }

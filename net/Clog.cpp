#include "net/Clog.h"

#include "config/AppConfig.h"
#include "engine/Log.h"

namespace {

// Lines of the debug switch go out at the debugging level: the program shows them only when
// asked to, and what an operator needs to know of the link, the link logs in words.
void Write(const char* tag, std::string_view text) {
    if (!AppConfig::SHOW_DEBUG) return;
    std::string line(tag);
    line.append(text);
    line.append(Clog::kEnd);
    engine::Log::Write(engine::LogLevel::Debug, line);
}

}  // namespace

std::string Clog::E(std::string_view text) {
    Write(kError, text);
    return std::string(text);
}

std::string Clog::D(std::string_view text) {
    Write(kDebug, text);
    return std::string(text);
}

std::string Clog::N(std::string_view text) {
    Write(kNetwork, text);
    return std::string(text);
}

std::string Clog::V(std::string_view text) {
    Write(kChecker, text);
    return std::string(text);
}

std::string Clog::U(std::string_view text) {
    Write(kUniversal, text);
    return std::string(text);
}

void Clog::SendPacket(std::string_view text) { Write(kSendPacket, text); }

/*
 * The constructor registers a sink that copies each message with its level into a list, and the
 * queries search that list by substring until the destructor removes the sink.
 */
#pragma once
// Captures every engine log line while alive, for tests that check log texts.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace testkit {

class LogCapture {
public:
    explicit LogCapture(bool quiet = true) {
        // The sink holds `this`, so the object must stay at one address while registered, which is
        // why copying is deleted.
        token_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view msg) {
            lines_.emplace_back(level, std::string(msg));
        });
        if (quiet) engine::Log::SetStderr(false);
        // Kept so that the destructor switches stderr back on only where this object switched it
        // off.
        quiet_ = quiet;
    }
    ~LogCapture() {
        engine::Log::RemoveSink(token_);
        if (quiet_) engine::Log::SetStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<engine::LogLevel, std::string>>& Lines() const { return lines_; }
    // True when some captured line contains `text`.
    bool Contains(std::string_view text) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const auto& l) { return l.second.find(text) != std::string::npos; });
    }
    // Counts lines, not occurrences: a line holding `text` twice adds one.
    int Count(std::string_view text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const auto& l) { return l.second.find(text) != std::string::npos; }));
    }
    void Clear() { lines_.clear(); }

private:
    int token_ = 0;
    bool quiet_ = true;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace testkit

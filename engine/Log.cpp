/*
 * Filters each log line by level and passes it to stderr, an optional file and any added sinks. A
 * mutex guards the shared settings and keeps lines to the two streams from mixing, while the level
 * is atomic so that a dropped line takes no lock. Sinks are called last, from a copy and with the
 * lock released, so they may call back into the log.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/LogMarkup.h"

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    // Read without the lock: a line below it is dropped before anything else is done.
    std::atomic<LogLevel> minLevel{LogLevel::Debug};
    bool toStderr = true;
    std::FILE* file = nullptr;
    MarkupOutput fileMarkup = MarkupOutput::Plain;
    // Whether stderr is a terminal is decided once, on the first line written to it.
    bool stderrMarkupKnown = false;
    MarkupOutput stderrMarkup = MarkupOutput::Plain;
    int nextToken = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};
LogState& Logging() {
    static LogState* state = new LogState();  // never destroyed: logging stays valid during static teardown
    return *state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace {
// The text is a view that need not end in a null, so its length goes in as the precision. A null
// inside the text ends the line early.
void WriteLine(std::FILE* to, LogLevel level, std::string_view text) {
    std::fprintf(to, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = Logging();
    if (level < s.minLevel.load(std::memory_order_relaxed)) return;
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // SetMinLevel stores under this same lock, so a level raised while this thread waited for
        // it still drops the line.
        if (level < s.minLevel.load(std::memory_order_relaxed)) return;
        // The destinations people read render the markup; the extra sinks get the text as written.
        const bool markup = MayHoldMarkup(message);
        auto write = [&](std::FILE* to, MarkupOutput output) {
            // The rendered string is a temporary that lives until WriteLine returns, long enough
            // for the view made from it.
            if (markup)
                WriteLine(to, level, RenderLogMarkup(message, output));
            else
                WriteLine(to, level, message);
        };
        if (s.toStderr) {
            if (!s.stderrMarkupKnown) {
                s.stderrMarkup = MarkupOutputFor(fileno(stderr));
                s.stderrMarkupKnown = true;
            }
            write(stderr, s.stderrMarkup);
        }
        if (s.file) {
            write(s.file, s.fileMarkup);
            // Each line leaves the stdio buffer at once, so a later crash of the process does not
            // lose it.
            std::fflush(s.file);
        }
        if (s.sinks.empty()) return;
        sinks = s.sinks;  // a sink may add or remove sinks
    }
    // The mutex is not recursive, so a sink that logged or removed itself under the lock would
    // deadlock. The view belongs to the caller of Write; a sink that keeps the text must copy it.
    for (auto& [token, sink] : sinks) sink(level, message);
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(Logging().mutex);
    Logging().minLevel.store(level, std::memory_order_relaxed);
}

bool Log::Enabled(LogLevel level) { return level >= Logging().minLevel.load(std::memory_order_relaxed); }

void Log::SetStderr(bool on) {
    std::lock_guard<std::mutex> lock(Logging().mutex);
    Logging().toStderr = on;
}

// The old file is closed before the new one is opened, so after a failure no file is being
// written. Append mode keeps what the file already holds.
bool Log::SetFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(Logging().mutex);
    LogState& s = Logging();
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) return false;
    s.fileMarkup = MarkupOutputFor(fileno(s.file));
    return true;
}

// Tokens start at 1 and count up instead of being reused, so an old token cannot remove a newer
// sink.
int Log::AddSink(Sink sink) {
    std::lock_guard<std::mutex> lock(Logging().mutex);
    int token = Logging().nextToken++;
    Logging().sinks.emplace_back(token, std::move(sink));
    return token;
}

// An unknown token does nothing. A Write on another thread that has already copied the list may
// still call the sink after this returns.
void Log::RemoveSink(int token) {
    std::lock_guard<std::mutex> lock(Logging().mutex);
    auto& sinks = Logging().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == token) {
            sinks.erase(it);
            return;
        }
    }
}

}  // namespace engine

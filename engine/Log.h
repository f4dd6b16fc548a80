#pragma once
// The engine log sink: every log line of the program goes through here.
// Default destination is stderr; a file can be added; tests add capturing sinks.
// Rich-text markup in a line ("<color=cyan>", "<b>", see LogMarkup.h) is shown in ANSI
// colour on a terminal and taken out in a pipe or a file; extra sinks get the line as written.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Lines below this level are dropped (default Debug: everything).
    static void SetMinLevel(LogLevel level);
    // Whether a line of this level would be written anywhere (every destination and sink
    // drops the lines below the minimum level).
    static bool Enabled(LogLevel level);
    // Writes to stderr (on by default).
    static void SetStderr(bool on);
    // Also appends every line to this file; an empty path turns it off. Returns false when it cannot be opened.
    static bool SetFile(const std::string& path);

    // Extra sinks; the returned token removes it.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
};

}  // namespace engine

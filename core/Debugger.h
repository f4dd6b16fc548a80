#pragma once
// The log front end of the game: on phones its lines go to the on-screen error list of
// the debug overlay, elsewhere to the engine log.
#include <string_view>

class Debugger {
public:
    static void Log(std::string_view message);
    // Whether a line given to Log would be shown or kept anywhere: a caller that builds its
    // line only for the log asks first.
    static bool LogWanted();
    static void LogError(std::string_view message);
};

#pragma once
// The log front end of the game: on phones its lines go to the on-screen error list of
// the debug overlay, elsewhere to the engine log.
#include <string_view>

class Debugger {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};

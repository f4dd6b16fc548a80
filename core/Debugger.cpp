#include "core/Debugger.h"

#include <string>

#include "core/DebugManager.h"
#include "engine/Application.h"
#include "engine/Log.h"

// On phones no engine log is visible: the lines go to the overlay's on-screen list.
void Debugger::Log(std::string_view message) {
    if (engine::Application::isMobilePlatform())
        DebugManager::Log(std::string(message));
    else
        engine::Log::Info(message);
}

// The overlay's list takes every line; the engine log drops those below its minimum level.
bool Debugger::LogWanted() {
    return engine::Application::isMobilePlatform() || engine::Log::Enabled(engine::LogLevel::Info);
}

void Debugger::LogError(std::string_view message) {
    if (engine::Application::isMobilePlatform())
        DebugManager::Log(std::string(message));
    else
        engine::Log::Error(message);
}

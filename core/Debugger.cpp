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

void Debugger::LogError(std::string_view message) {
    if (engine::Application::isMobilePlatform())
        DebugManager::Log(std::string(message));
    else
        engine::Log::Error(message);
}

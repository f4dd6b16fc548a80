#include "core/Debugger.h"

#include "engine/Log.h"

// Off the phone the lines go to the engine log; the on-screen list of the debug overlay
// takes them on phones.
void Debugger::Log(std::string_view message) { engine::Log::Info(message); }

void Debugger::LogError(std::string_view message) { engine::Log::Error(message); }

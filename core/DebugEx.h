#pragma once
// The log facade of the resource code (loader, bundles, pool, updater). Its failures are
// expected in normal running (a missing optional asset, a retried download), so every
// operation here takes its message and writes nothing. What must reach the log (the bundle
// files read, the callers' own not-found lines) is written to the engine log directly.
#include <exception>
#include <string_view>

class DebugEx {
public:
    static void Log(std::string_view message, std::string_view typeName = {}, bool saveToDisk = false);
    static void LogWarning(std::string_view message, std::string_view typeName = {}, bool saveToDisk = false);
    static void LogError(std::string_view message, std::string_view typeName = {}, bool saveToDisk = false);
    static void LogException(const std::exception& e, std::string_view typeName = {}, bool saveToDisk = false);
};

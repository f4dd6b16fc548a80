#include "core/DebugEx.h"

void DebugEx::Log(std::string_view, std::string_view, bool) {}
void DebugEx::LogWarning(std::string_view, std::string_view, bool) {}
void DebugEx::LogError(std::string_view, std::string_view, bool) {}
void DebugEx::LogException(const std::exception&, std::string_view, bool) {}

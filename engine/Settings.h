#pragma once
// The settings store: int, float and string values by key, kept in one file in the user's
// data folder ($XDG_DATA_HOME/vantrel, else ~/.local/share/vantrel) and written atomically
// (a temporary file renamed over the old one) after every change, so a crash never leaves a
// half-written file. The folder can be moved (command line, tests).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // Moves the store to `dir` and loads what is there (an unreadable or malformed file is
    // logged and treated as empty; it is replaced on the next write).
    static void SetDirectory(const std::string& dir);
    static const std::string& Directory();
    static std::string FilePath();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Writes now (every change already does; kept for callers that ask for it).
    static bool Save();

    static std::string DefaultDirectory();
};

}  // namespace engine

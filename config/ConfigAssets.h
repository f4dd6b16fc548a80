#pragma once
// Where the text of a config table comes from. Every table reader loads its file through
// this one function, so the source can change in one place (the asset loader's
// synchronous load in bundle mode) without touching the readers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ConfigAssets {
public:
    // The text of the table at `path` ("Config/HeroCfg"), or none when there is no such
    // asset. `builtInOnly` asks for the copy shipped with the client even where asset
    // bundles are in use (the loading tips, the help tips, the nickname parts).
    static std::optional<std::string> LoadTableText(std::string_view path, bool builtInOnly = false);

    // Replaces the source of every table text; an empty function restores the resources.
    // For the fuzz target and the benchmark, which feed tables from memory.
    using Source = std::function<std::optional<std::string>(std::string_view path, bool builtInOnly)>;
    static void SetSourceForTesting(Source source);
};

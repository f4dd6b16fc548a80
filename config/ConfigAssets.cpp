#include "config/ConfigAssets.h"

#include <utility>

#include "engine/Resources.h"

namespace {
ConfigAssets::Source& Override() {
    static ConfigAssets::Source source;
    return source;
}
}  // namespace

std::optional<std::string> ConfigAssets::LoadTableText(std::string_view path, bool builtInOnly) {
    if (Override()) return Override()(path, builtInOnly);
    // Built-in resources serve both cases until the tables can also come from bundles.
    return engine::Resources::LoadText(path);
}

void ConfigAssets::SetSourceForTesting(Source source) { Override() = std::move(source); }

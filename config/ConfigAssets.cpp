#include "config/ConfigAssets.h"

#include <utility>

#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Resources.h"

namespace {
ConfigAssets::Source& Override() {
    static ConfigAssets::Source source;
    return source;
}
}  // namespace

std::optional<std::string> ConfigAssets::LoadTableText(std::string_view path, bool builtInOnly) {
    if (Override()) return Override()(path, builtInOnly);
    // In bundle mode tables come through the asset loader; built-in texts are read straight
    // from the file, so a table's text is not also kept in the asset cache.
    auto* loader = Vantrel::Resource::ResourcesManager::InstanceIfAny();
    if (builtInOnly || !loader || !loader->UsedAssetBundle) return engine::Resources::LoadText(path);
    auto text = loader->loadImmediate(std::string(path), Vantrel::Resource::ResourceType::ASSET, "Resources")
                    ->AssetAs<engine::TextAsset>();
    if (!text) return std::nullopt;
    return text->text();
}

void ConfigAssets::SetSourceForTesting(Source source) { Override() = std::move(source); }

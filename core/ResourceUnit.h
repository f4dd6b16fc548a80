#pragma once
// One loaded asset: what the loader hands back for a path. Made with its asset and never
// changed; in bundle mode it also keeps the bundle it came from alive.
#include <memory>
#include <string>

#include "core/ResourceType.h"
#include "engine/AssetBundle.h"
#include "engine/Assets.h"

namespace Vantrel::Resource {

class ResourceUnit {
public:
    ResourceUnit(std::shared_ptr<engine::AssetBundle> assetBundle, int assetBundleSize,
                 std::shared_ptr<engine::Asset> asset, std::string path, ResourceType resourceType);

    // The engine asset, or null when nothing was found ("not found" for every caller).
    const std::shared_ptr<engine::Asset>& Asset() const { return mAsset; }
    // The asset as a given kind (a template, a text, a clip), or null.
    template <typename T>
    std::shared_ptr<T> AssetAs() const {
        return std::dynamic_pointer_cast<T>(mAsset);
    }

    // The bundle asset name; empty in built-in mode.
    const std::string& Path() const { return mPath; }
    ResourceType resourceType() const { return mResourceType; }
    const std::shared_ptr<engine::AssetBundle>& assetBundle() const { return mAssetBundle; }
    // Byte length of the bundle file; 0 in built-in mode.
    int AssetBundleSize() const { return mAssetBundleSize; }

private:
    std::string mPath;
    std::shared_ptr<engine::Asset> mAsset;
    ResourceType mResourceType;
    std::shared_ptr<engine::AssetBundle> mAssetBundle;
    int mAssetBundleSize = 0;
};

}  // namespace Vantrel::Resource

/*
 * Builds the loaded-asset record by moving the path and both shared pointers into it, so the unit
 * shares ownership of asset and bundle.
 */
#include "core/ResourceUnit.h"

namespace Vantrel::Resource {

ResourceUnit::ResourceUnit(std::shared_ptr<engine::AssetBundle> assetBundle, int assetBundleSize,
                           std::shared_ptr<engine::Asset> asset, std::string path, ResourceType resourceType)
    : mPath(std::move(path)),
      mAsset(std::move(asset)),
      mResourceType(resourceType),
      mAssetBundle(std::move(assetBundle)),
      mAssetBundleSize(assetBundleSize) {}

}  // namespace Vantrel::Resource

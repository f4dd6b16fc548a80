/*
 * Defines the asset kinds and declares lookups by kind and by extension.
 */
#pragma once
#include <string_view>

namespace engine {

enum class AssetKind { Any = 0, Text, Prefab, Scene, AudioClip, AnimationClip, Texture };

const char* AssetKindName(AssetKind kind);
AssetKind AssetKindForExtension(std::string_view extension);

}  // namespace engine

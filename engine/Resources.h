#pragma once
// Resource lookup by path without extension under one resource root, as the game
// asks for assets ("Config/HeroCfg", "Guis/LoginWindow", "Scenes/Pvp_Login").
//
// File kinds are told by extension:
//   .prefab  object tree (layouts, models, effects)       AssetKind::Prefab
//   .scene   scene description                            AssetKind::Scene
//   .audio   audio clip descriptor                        AssetKind::AudioClip
//   .anim    animation clip descriptor                    AssetKind::AnimationClip
//   .png .jpg texture (only its name matters headless)    AssetKind::Texture
//   anything else (.xml .txt .bytes .json, none)          AssetKind::Text
// Folders added with AddOverlay are searched before the root (newest first), so a
// downloaded copy of a file wins over the built-in one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetKind.h"

namespace engine {

class Asset;



class Resources {
public:
    // Sets the resource root and indexes it; returns false when it is not a folder.
    static bool SetRoot(const std::string& dir);
    static const std::string& Root();
    // Each of these three drops the cached assets, as a path may find another file after it
    // (assets already handed out stay valid).
    static void AddOverlay(const std::string& dir);
    static void ClearOverlays();
    // Indexes the folders again (after files were added or replaced).
    static void Rescan();

    // Full file path of the asset at `path` of that kind, or none.
    static std::optional<std::string> ResolveFile(std::string_view path, AssetKind kind = AssetKind::Any);
    // The file's contents; none when the path is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path, AssetKind kind = AssetKind::Any);

    // Reads a whole file; none when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& filePath);

    // The asset at `path` of that kind, loaded once and cached; null when missing or invalid
    // (an invalid file is logged with its reason).
    static std::shared_ptr<Asset> Load(std::string_view path, AssetKind kind);
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Drops cached assets nothing else holds.
    static void UnloadUnusedAssets();
    static void ClearCache();
    // A count that grows whenever what a path finds may change: a new root, an overlay added
    // or cleared, a rescan, the cache cleared. A caller that remembers a lookup's answer (a
    // miss, say) keeps it only while this stays the same.
    static std::uint64_t Generation();
};

}  // namespace engine

#include "engine/Assets.h"

namespace engine {

namespace detail {
template <typename T>
constexpr AssetKind KindOf();
template <> constexpr AssetKind KindOf<TextAsset>() { return AssetKind::Text; }
template <> constexpr AssetKind KindOf<PrefabAsset>() { return AssetKind::Prefab; }
template <> constexpr AssetKind KindOf<AudioClip>() { return AssetKind::AudioClip; }
template <> constexpr AssetKind KindOf<AnimationClip>() { return AssetKind::AnimationClip; }
template <> constexpr AssetKind KindOf<Texture>() { return AssetKind::Texture; }
}  // namespace detail

template <typename T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, detail::KindOf<T>()));
}

}  // namespace engine

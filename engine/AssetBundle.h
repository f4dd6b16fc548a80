#pragma once
// Asset bundles: archives of assets read from memory. The game's loader reads a bundle file's
// bytes (from the bundle folder, or a built-in text asset), makes a bundle of them and asks it
// for assets by name; they come out through MakeAsset exactly as from files.
//
// File format (all integers little-endian):
//
//   header, 32 bytes
//     0   4  magic "VBNL"
//     4   4  format version (1)
//     8   4  entry count
//    12   4  byte length of the entry table
//    16   8  byte length of the data section
//    24   4  CRC-32 of the entry table
//    28   4  CRC-32 of header bytes 0..27
//   entry table, one record per entry
//          2  byte length of the name, then the name (UTF-8): what LoadAsset asks for
//          2  byte length of the reference path, then the path: how other files name the
//             entry ("Guis/Common/Button" in a <Prefab path=...>, "Scenes/Pvp_Login" for a
//             scene); may be empty
//          1  asset kind (AssetKind)
//          8  offset of the entry's bytes from the start of the data section
//          8  byte length of the entry's bytes
//          4  CRC-32 of the entry's bytes
//   data section
//
// The file's length must be exactly 32 + table length + data length; every entry must lie
// inside the data section; names are unique. A bundle that breaks any of these rules, or
// whose checksums do not match, is refused with one log line and yields no bundle.
//
// While a bundle is loaded, its entries answer the references of other files: a prefab that
// includes "<Prefab path='P'/>" and a scene load by name look for a loaded bundle entry whose
// reference path is P (or "Scenes/" + name) before they look at the resource files. So a
// bundle's dependencies, loaded before it, resolve what it refers to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AssetKind.h"
#include "engine/Assets.h"

namespace engine {

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    struct EntrySource {
        std::string name;
        std::string reference;
        AssetKind kind = AssetKind::Text;
        std::string bytes;
    };

    // The bytes of a bundle holding `entries` (in that order).
    static std::string Build(const std::vector<EntrySource>& entries);
    // A bundle over `bytes`; null after one log line naming `source` when they are not a
    // valid bundle (bad magic or version, truncated, corrupt, entries out of range).
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string_view source);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& source() const { return source_; }
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    // Reference paths of the scenes the bundle holds.
    std::vector<std::string> GetAllScenePaths() const;
    std::size_t byteSize() const { return bytes_.size(); }

    // The asset of that name, made once and kept by the bundle; `kind` Any takes the entry's
    // own kind. Null when the name is missing, the kind differs, or the bytes are not a valid
    // asset (MakeAsset logs why).
    std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetKind kind = AssetKind::Any);
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, AssetKind::Any));
    }
    // The raw bytes of an entry.
    std::optional<std::string_view> EntryBytes(std::string_view name) const;

    // Unloads the bundle: its entries stop answering references; with `unloadAllLoadedObjects`
    // the assets it made are dropped too (holders keep their copies alive).
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }

    // --- lookups over every loaded bundle (newest first) ---
    static std::shared_ptr<Asset> FindLoaded(std::string_view reference, AssetKind kind);
    template <typename T>
    static std::shared_ptr<T> FindLoaded(std::string_view reference);
    // The text of the scene whose reference path is "Scenes/" + name, with its bundle's name.
    static std::optional<std::pair<std::string, std::string>> FindLoadedScene(std::string_view sceneName);
    static std::size_t LoadedCount();

    static std::uint32_t Crc32(std::string_view bytes);

private:
    struct Entry {
        std::string name;
        std::string reference;
        AssetKind kind;
        std::uint64_t offset;
        std::uint64_t length;
        std::shared_ptr<Asset> asset;
        bool loading = false;
    };
    AssetBundle() = default;
    const Entry* FindEntry(std::string_view name) const;
    std::shared_ptr<Asset> Make(Entry& e);

    std::string source_;
    std::string bytes_;
    std::size_t dataStart_ = 0;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byName_;
    std::unordered_map<std::string, std::size_t> byReference_;
    bool unloaded_ = false;
    bool registered_ = false;
};

template <typename T>
std::shared_ptr<T> AssetBundle::FindLoaded(std::string_view reference) {
    return std::dynamic_pointer_cast<T>(FindLoaded(reference, AssetKind::Any));
}

}  // namespace engine

/*
 * Turns asset paths without extensions into files through in-memory indexes of a root folder and
 * stacked overlays, then loads and caches the assets. Load looks in the cache, resolves the path,
 * reads the file, has MakeAsset build the asset and stores the result. One mutex guards the
 * indexes and the cache; it is not recursive, so a method holding it must not call one that locks.
 * Changing or rescanning the folders empties the cache and raises a generation counter, by which
 * callers can notice that earlier results may be out of date.
 */
#include "engine/Resources.h"

#include "engine/Assets.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Entry {
    AssetKind kind;
    std::string file;
};

// Keys of byPath are relative to dir, with forward slashes and no extension. Files differing only
// in extension share a key: ui/icon.png and ui/icon.anim are two entries under "ui/icon".
struct Folder {
    std::string dir;
    std::unordered_map<std::string, std::vector<Entry>> byPath;
};

struct ResourceState {
    std::mutex mutex;
    // Keyed by normalised path, a newline and the kind name, so one path loaded as Text and as Any
    // gives two entries.
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache;
    std::string root;
    Folder rootFolder;
    std::vector<Folder> overlays;  // searched last-added first
};

// Atomic so that Generation can read it without the mutex. Relaxed order suffices for a counter
// that signals change but publishes no other data.
std::atomic<std::uint64_t> g_resourceGeneration{0};

void TouchResources() { g_resourceGeneration.fetch_add(1, std::memory_order_relaxed); }

// Never deleted, so it stays usable while other static objects are destroyed at exit.
ResourceState& State() {
    static ResourceState* state = new ResourceState();
    return *state;
}

// Rebuilds the index from scratch; an empty or missing dir leaves it empty. For a folder already
// in the shared state the caller must hold the mutex.
void IndexFolder(Folder& folder) {
    folder.byPath.clear();
    std::error_code ec;
    if (folder.dir.empty() || !fs::is_directory(folder.dir, ec)) return;
    fs::recursive_directory_iterator it(folder.dir, fs::directory_options::skip_permission_denied, ec), end;
    // A successful increment resets ec, so an error on one entry skips that entry, while a failed
    // increment ends the scan.
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path rel = fs::relative(it->path(), folder.dir, ec);
        if (ec) continue;
        std::string ext = rel.extension().string();
        fs::path stem = rel;
        // Only the last extension goes: a.b.txt gets the key "a.b".
        stem.replace_extension();
        std::string key = stem.generic_string();
        folder.byPath[key].push_back({AssetKindForExtension(ext), it->path().string()});
    }
}

std::string NormalisePath(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        if (c == '\\') c = '/';
    }
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    return key;
}

// For Any the first indexed file wins, and directory iteration order is unspecified. The pointer
// refers into the index, so use it only under the mutex; ResolveFile copies the file name out.
const Entry* Pick(const std::vector<Entry>& entries, AssetKind kind) {
    if (kind == AssetKind::Any) return entries.empty() ? nullptr : &entries.front();
    for (const Entry& e : entries) {
        if (e.kind == kind) return &e;
    }
    return nullptr;
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Any: return "Any";
        case AssetKind::Text: return "Text";
        case AssetKind::Prefab: return "Prefab";
        case AssetKind::Scene: return "Scene";
        case AssetKind::AudioClip: return "AudioClip";
        case AssetKind::AnimationClip: return "AnimationClip";
        case AssetKind::Texture: return "Texture";
    }
    return "?";
}

AssetKind AssetKindForExtension(std::string_view ext) {
    if (ext == ".prefab") return AssetKind::Prefab;
    if (ext == ".scene") return AssetKind::Scene;
    if (ext == ".audio") return AssetKind::AudioClip;
    if (ext == ".anim") return AssetKind::AnimationClip;
    if (ext == ".png" || ext == ".jpg") return AssetKind::Texture;
    // The comparison is case-sensitive, and whatever is not listed counts as Text.
    return AssetKind::Text;
}

bool Resources::SetRoot(const std::string& dir) {
    ResourceState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.root = dir;
    s.cache.clear();
    s.rootFolder.dir = dir;
    // Runs even when dir is not a directory: the root index is then empty and the result false.
    // Overlays are kept.
    IndexFolder(s.rootFolder);
    TouchResources();
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

const std::string& Resources::Root() { return State().root; }

void Resources::AddOverlay(const std::string& dir) {
    ResourceState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    Folder f;
    f.dir = dir;
    IndexFolder(f);
    s.overlays.push_back(std::move(f));
    // A path loaded before may come from the new folder now.
    s.cache.clear();
    TouchResources();
}

void Resources::ClearOverlays() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().overlays.clear();
    // An asset read from an overlay is not the one its path names any more.
    State().cache.clear();
    TouchResources();
}

void Resources::Rescan() {
    ResourceState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    IndexFolder(s.rootFolder);
    for (Folder& f : s.overlays) IndexFolder(f);
    // Files may have been written or removed under a path loaded before.
    s.cache.clear();
    TouchResources();
}

std::optional<std::string> Resources::ResolveFile(std::string_view path, AssetKind kind) {
    ResourceState& s = State();
    std::string key = NormalisePath(path);
    std::lock_guard<std::mutex> lock(s.mutex);
    // Newest overlay first. A folder that has the path but not the wanted kind does not hide the
    // ones below: with hud.png in an overlay and hud.txt in the root, asking for Text finds the
    // root's file.
    for (auto it = s.overlays.rbegin(); it != s.overlays.rend(); ++it) {
        auto found = it->byPath.find(key);
        if (found == it->byPath.end()) continue;
        if (const Entry* e = Pick(found->second, kind)) return e->file;
    }
    auto found = s.rootFolder.byPath.find(key);
    if (found == s.rootFolder.byPath.end()) return std::nullopt;
    if (const Entry* e = Pick(found->second, kind)) return e->file;
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit on buffer, not on in, so it yields an empty string rather
    // than nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = ResolveFile(path, AssetKind::Text);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path, AssetKind kind) {
    auto file = ResolveFile(path, kind);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetKind kind) {
    std::string key = NormalisePath(path);
    std::string cacheKey = key + '\n' + AssetKindName(kind);
    {
        // The lock ends with this block because ResolveFile takes the same mutex; holding it
        // longer would deadlock. It also keeps file reading outside the lock.
        std::lock_guard<std::mutex> lock(State().mutex);
        auto it = State().cache.find(cacheKey);
        if (it != State().cache.end()) return it->second;
    }
    auto file = ResolveFile(key, kind);
    if (!file) return nullptr;
    auto bytes = ReadFile(*file);
    if (!bytes) return nullptr;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole key is the
    // name; "ui/icon" gives "icon".
    std::string name = key.substr(key.find_last_of('/') + 1);
    auto asset = MakeAsset(kind, name, *bytes, *file);
    // Failures are not cached, so the next Load tries again.
    if (!asset) return nullptr;
    std::lock_guard<std::mutex> lock(State().mutex);
    State().cache[cacheKey] = asset;
    return asset;
}

void Resources::UnloadUnusedAssets() {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& cache = State().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means that only the cache still holds the asset. The generation stays
        // unchanged, as paths still lead to the same files.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

void Resources::ClearCache() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // Assets held elsewhere stay alive, but a later Load of their path builds a new one.
    State().cache.clear();
    TouchResources();
}

std::uint64_t Resources::Generation() { return g_resourceGeneration.load(std::memory_order_relaxed); }

}  // namespace engine

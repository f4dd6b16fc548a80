/*
 * Packs assets into one checksummed byte string and reads them back, keeping a process-wide table
 * from reference path to the bundles that answer it. LoadFromMemory checks what Build lays out in
 * order: header, entry table, then each record with its bytes. Only a bundle that passes is
 * entered in the table; FindLoaded and FindLoadedScene read it from the newest end, and Unload
 * takes the bundle out again. LoadAsset and FindLoaded both end in Make, which creates an asset on
 * first request and keeps it in its entry. The table and the counter take no lock, so these calls
 * must not overlap between threads.
 */
#include "engine/AssetBundle.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'V', 'B', 'N', 'L'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 32;
// Highest kind byte a record may carry; a kind numbered above Texture is refused until this bound
// is raised.
constexpr int kMaxKind = static_cast<int>(AssetKind::Texture);

// Every loaded bundle by the reference paths of its entries; the newest bundle wins.
std::unordered_map<std::string, std::vector<AssetBundle*>>& References() {
    // Allocated once and never deleted, so a bundle destroyed during static destruction can still
    // take itself out of the table.
    static auto* refs = new std::unordered_map<std::string, std::vector<AssetBundle*>>();
    return *refs;
}
std::size_t& LoadedBundles() {
    static std::size_t n = 0;
    return n;
}

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void PutU32(std::string& out, std::uint32_t v) {
    // Low byte first whatever the host's byte order: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Reads little-endian integers and strings from a byte range; any read past the end fails.
class Reader {
public:
    Reader(std::string_view bytes) : bytes_(bytes) {}
    bool U8(std::uint8_t& v) { return Read(1, v); }
    bool U16(std::uint16_t& v) { return Read(2, v); }
    bool U32(std::uint32_t& v) { return Read(4, v); }
    bool U64(std::uint64_t& v) { return Read(8, v); }
    bool Text(std::string& s) {
        std::uint16_t n;
        // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n is never
        // compared directly.
        if (!U16(n) || bytes_.size() - pos_ < n) return false;
        s.assign(bytes_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    template <typename T>
    bool Read(std::size_t n, T& v) {
        if (bytes_.size() - pos_ < n) return false;
        std::uint64_t x = 0;
        for (std::size_t i = 0; i < n; ++i)
            x |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        v = static_cast<T>(x);
        pos_ += n;
        return true;
    }
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The last path segment, taken from the reference if there is one. Only a name loses its
// extension: "ui/icon.png" gives "icon", while the reference "Guis/Common/Button" gives "Button".
// A leading dot is kept, so ".cfg" stays whole. Without a slash, npos + 1 is 0 and the whole
// string is used.
std::string ShortName(const std::string& name, const std::string& reference) {
    const std::string& base = reference.empty() ? name : reference;
    std::string s = base.substr(base.find_last_of('/') + 1);
    if (reference.empty()) {
        if (auto dot = s.find_last_of('.'); dot != std::string::npos && dot > 0) s.erase(dot);
    }
    return s;
}

}  // namespace

// Table-driven, reflected CRC-32; the table is built on the first call. Empty input gives 0, and
// "123456789" gives 0xCBF43926.
std::uint32_t AssetBundle::Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string AssetBundle::Build(const std::vector<EntrySource>& entries) {
    std::string table, data;
    for (const EntrySource& e : entries) {
        // The length and the text are both cut at 65535 bytes, so the prefix always matches what
        // follows it.
        PutU16(table, static_cast<std::uint16_t>(std::min<std::size_t>(e.name.size(), 0xffff)));
        table.append(e.name, 0, 0xffff);
        PutU16(table, static_cast<std::uint16_t>(std::min<std::size_t>(e.reference.size(), 0xffff)));
        table.append(e.reference, 0, 0xffff);
        table.push_back(static_cast<char>(e.kind));
        // The offset is the data size before this entry's bytes are appended: entries of 10 and 5
        // bytes get offsets 0 and 10.
        PutU64(table, data.size());
        PutU64(table, e.bytes.size());
        PutU32(table, Crc32(e.bytes));
        data += e.bytes;
    }
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    PutU32(out, static_cast<std::uint32_t>(table.size()));
    PutU64(out, data.size());
    PutU32(out, Crc32(table));
    // Must come last in the header: out holds exactly the 28 bytes before this field, the range
    // LoadFromMemory checks.
    PutU32(out, Crc32(out));
    out += table;
    out += data;
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string_view source) {
    auto refuse = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
        Log::Error("Cannot load asset bundle " + std::string(source) + ": " + why);
        return nullptr;
    };
    if (bytes.size() < kHeaderSize) return refuse("shorter than its header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return refuse("not an asset bundle");
    // The six fields take exactly the 28 bytes after the magic, so these reads cannot fail and
    // their results are ignored.
    Reader header(std::string_view(bytes).substr(4, kHeaderSize - 4));
    std::uint32_t version = 0, count = 0, tableSize = 0, tableCrc = 0, headerCrc = 0;
    std::uint64_t dataSize = 0;
    header.U32(version);
    header.U32(count);
    header.U32(tableSize);
    header.U64(dataSize);
    header.U32(tableCrc);
    header.U32(headerCrc);
    if (headerCrc != Crc32(std::string_view(bytes).substr(0, 28))) return refuse("header checksum mismatch");
    if (version != kVersion) return refuse("format version " + std::to_string(version) + " is not supported");
    const std::uint64_t expected = kHeaderSize + static_cast<std::uint64_t>(tableSize) + dataSize;
    // dataSize is tested by itself first, because a value near 2^64 could wrap the sum round to
    // the real file size.
    if (dataSize > bytes.size() || bytes.size() != expected)
        return refuse(bytes.size() < expected ? "truncated" : "trailing bytes after the data");
    std::string_view table = std::string_view(bytes).substr(kHeaderSize, tableSize);
    if (Crc32(table) != tableCrc) return refuse("entry table checksum mismatch");

    std::shared_ptr<AssetBundle> b(new AssetBundle());
    b->source_ = std::string(source);
    b->dataStart_ = kHeaderSize + tableSize;
    const std::string_view data = std::string_view(bytes).substr(b->dataStart_);
    Reader r(table);
    // 25 bytes is the smallest record (2+2+1+8+8+4, both texts empty). The table's length thus
    // caps the reservation: 50 bytes reserve at most 3 entries, however large count is.
    b->entries_.reserve(std::min<std::uint32_t>(count, tableSize / 25 + 1));
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry e;
        std::uint8_t kind;
        std::uint32_t crc;
        if (!r.Text(e.name) || !r.Text(e.reference) || !r.U8(kind) || !r.U64(e.offset) || !r.U64(e.length) ||
            !r.U32(crc))
            return refuse("entry table is cut short");
        if (kind > kMaxKind) return refuse("entry '" + e.name + "' has an unknown kind");
        e.kind = static_cast<AssetKind>(kind);
        // Written as a subtraction because offset + length could wrap; the first test keeps it
        // from going below zero. It must also precede the substr below, which throws for an offset
        // past the end.
        if (e.offset > data.size() || e.length > data.size() - e.offset)
            return refuse("entry '" + e.name + "' lies outside the data");
        if (Crc32(data.substr(e.offset, e.length)) != crc) return refuse("entry '" + e.name + "' is corrupt");
        // The index is the entry's future position, so both maps are filled before the push_back.
        if (!b->byName_.emplace(e.name, b->entries_.size()).second)
            return refuse("entry '" + e.name + "' appears twice");
        // When two entries share a reference path the first keeps it; the later one is reached by
        // name only.
        if (!e.reference.empty()) b->byReference_.emplace(e.reference, b->entries_.size());
        b->entries_.push_back(std::move(e));
    }
    if (!r.atEnd()) return refuse("entry table has trailing bytes");
    // Moved only now, since table and data are views into bytes. Registration follows the last
    // check, so a refused bundle never answers a reference.
    b->bytes_ = std::move(bytes);
    for (const auto& [ref, index] : b->byReference_) References()[ref].push_back(b.get());
    b->registered_ = true;
    ++LoadedBundles();
    return b;
}

AssetBundle::~AssetBundle() { Unload(false); }

// May be called again: the table and counter change only the first time, but a later call with
// true still drops the assets. Bytes and names stay, so EntryBytes keeps working while LoadAsset
// returns null.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (Entry& e : entries_) e.asset.reset();
    }
    if (unloaded_) return;
    unloaded_ = true;
    // A bundle refused by LoadFromMemory is destroyed through here too, without ever having been
    // listed or counted.
    if (!registered_) return;
    auto& refs = References();
    for (const auto& [ref, index] : byReference_) {
        auto it = refs.find(ref);
        if (it == refs.end()) continue;
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (list.empty()) refs.erase(it);
    }
    --LoadedBundles();
}

const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

bool AssetBundle::Contains(std::string_view name) const { return FindEntry(name) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.kind == AssetKind::Scene) out.push_back(e.reference.empty() ? e.name : e.reference);
    return out;
}

std::optional<std::string_view> AssetBundle::EntryBytes(std::string_view name) const {
    const Entry* e = FindEntry(name);
    if (!e) return std::nullopt;
    // The view points into the bundle's own bytes and is valid only as long as the bundle lives.
    return std::string_view(bytes_).substr(dataStart_ + e->offset, e->length);
}

std::shared_ptr<Asset> AssetBundle::Make(Entry& e) {
    if (e.asset) return e.asset;
    if (e.loading) {
        Log::Error("Cannot load '" + e.name + "' from asset bundle " + source_ + ": it refers to itself");
        return nullptr;
    }
    // Marks the entry while its asset is made, so a chain of references that leads back to it,
    // even through another bundle, ends in the error above instead of endless recursion.
    e.loading = true;
    // Keeps the bundle alive while the asset's own references load.
    auto self = shared_from_this();
    std::string bytes(std::string_view(bytes_).substr(dataStart_ + e.offset, e.length));
    auto asset = MakeAsset(e.kind, ShortName(e.name, e.reference), bytes, source_ + ":" + e.name);
    e.loading = false;
    // A failed make stores null, so the next request tries again.
    e.asset = asset;
    return asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, AssetKind kind) {
    if (unloaded_) return nullptr;
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    Entry& e = entries_[it->second];
    if (kind != AssetKind::Any && kind != e.kind) return nullptr;
    return Make(e);
}

std::shared_ptr<Asset> AssetBundle::FindLoaded(std::string_view reference, AssetKind kind) {
    auto& refs = References();
    auto it = refs.find(std::string(reference));
    if (it == refs.end()) return nullptr;
    // Copied: loading an asset may load or unload bundles.
    std::vector<AssetBundle*> list = it->second;
    for (auto b = list.rbegin(); b != list.rend(); ++b) {
        AssetBundle* bundle = *b;
        auto found = bundle->byReference_.find(std::string(reference));
        if (found == bundle->byReference_.end()) continue;
        Entry& e = bundle->entries_[found->second];
        // An entry of another kind does not hide an older bundle's match, but once the kind fits,
        // a failed Make returns null without trying older bundles.
        if (kind != AssetKind::Any && e.kind != kind) continue;
        return bundle->Make(e);
    }
    return nullptr;
}

std::optional<std::pair<std::string, std::string>> AssetBundle::FindLoadedScene(std::string_view sceneName) {
    std::string reference = "Scenes/" + std::string(sceneName);
    auto& refs = References();
    auto it = refs.find(reference);
    if (it == refs.end()) return std::nullopt;
    for (auto b = it->second.rbegin(); b != it->second.rend(); ++b) {
        AssetBundle* bundle = *b;
        const Entry& e = bundle->entries_[bundle->byReference_.at(reference)];
        // The list is walked in place, as nothing here loads or unloads. The text is copied out,
        // so the result outlives the bundle.
        if (e.kind != AssetKind::Scene) continue;
        return std::make_pair(std::string(std::string_view(bundle->bytes_).substr(bundle->dataStart_ + e.offset, e.length)),
                              bundle->source_ + ":" + e.name);
    }
    return std::nullopt;
}

std::size_t AssetBundle::LoadedCount() { return LoadedBundles(); }

}  // namespace engine

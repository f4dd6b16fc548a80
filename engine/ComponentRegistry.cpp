/*
 * Keeps one process-wide map from component name to its factory and property setters, and converts
 * property texts into typed values. Slot makes or reuses the entry that a builder then fills, and
 * Find looks it up by name. The stored setters call the ParseValue overloads, which return false
 * for text that does not convert. The map has no lock, so registration must finish before other
 * threads look names up.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/Text.h"

namespace engine {

namespace {
// Built on first use, so static initialisers can register types, and never freed, so entries
// outlive static destruction. std::less<> lets Find search with a string_view without building a
// string.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static auto* types = new std::map<std::string, ComponentType, std::less<>>();
    return *types;
}

// Accepts minCount to N numbers. Elements without a number keep the caller's initial values, which
// is how defaults work. A bad part can leave out half written, so callers pass a local array.
template <std::size_t N>
bool ParseFloats(std::string_view text, float (&out)[N], std::size_t minCount) {
    auto parts = text::SplitView(text, ',');
    if (parts.size() < minCount || parts.size() > N) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto v = text::ParseFloat(parts[i]);
        if (!v) return false;
        out[i] = *v;
    }
    return true;
}

using text::HexDigit;
}  // namespace

bool ParseValue(std::string_view text, bool& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "1" || t == "true") { out = true; return true; }
    if (t == "0" || t == "false") { out = false; return true; }
    return false;
}
bool ParseValue(std::string_view text, int& out) {
    auto v = text::ParseInt32(text);
    if (!v) return false;
    out = *v;
    return true;
}
bool ParseValue(std::string_view text, unsigned& out) {
    auto v = text::ParseUInt32(text);
    if (!v) return false;
    out = *v;
    return true;
}
bool ParseValue(std::string_view text, long long& out) {
    auto v = text::ParseInt64(text);
    if (!v) return false;
    out = *v;
    return true;
}
bool ParseValue(std::string_view text, float& out) {
    auto v = text::ParseFloat(text);
    if (!v) return false;
    out = *v;
    return true;
}
bool ParseValue(std::string_view text, double& out) {
    auto v = text::ParseDouble(text);
    if (!v) return false;
    out = *v;
    return true;
}
bool ParseValue(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}
bool ParseValue(std::string_view text, Vector2& out) {
    float f[2] = {0, 0};
    if (!ParseFloats(text, f, 2)) return false;
    out = {f[0], f[1]};
    return true;
}
bool ParseValue(std::string_view text, Vector3& out) {
    float f[3] = {0, 0, 0};
    if (!ParseFloats(text, f, 3)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
bool ParseValue(std::string_view text, Vector4& out) {
    float f[4] = {0, 0, 0, 0};
    if (!ParseFloats(text, f, 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ParseValue(std::string_view text, Color& out) {
    std::string t = text::Trim(text);
    if (!t.empty() && t[0] == '#') {
        if (t.size() != 7 && t.size() != 9) return false;
        int v[4] = {0, 0, 0, 255};
        // Seven characters give three rounds and nine give four, so alpha stays 255 unless it is
        // spelled out: "#ff8000" becomes 255, 128, 0, 255.
        for (std::size_t k = 0; 2 * k + 2 < t.size(); ++k) {
            int hi = HexDigit(t[1 + 2 * k]), lo = HexDigit(t[2 + 2 * k]);
            if (hi < 0 || lo < 0) return false;
            v[k] = hi * 16 + lo;
        }
        out = Color::FromBytes(v[0], v[1], v[2], v[3]);
        return true;
    }
    // Alpha is preset to 1 because three numbers are enough here.
    float f[4] = {0, 0, 0, 1};
    if (!ParseFloats(t, f, 3)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ParseValue(std::string_view text, Rect& out) {
    float f[4] = {0, 0, 0, 0};
    if (!ParseFloats(text, f, 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ParseValue(std::string_view text, std::vector<std::string>& out) {
    out = text.empty() ? std::vector<std::string>{} : text::Split(text, '|');
    return true;
}
// Blank text is a valid empty list. On failure out keeps the numbers before the bad one: "1,x"
// returns false and leaves {1}.
bool ParseValue(std::string_view text, std::vector<int>& out) {
    out.clear();
    if (text::Trim(text).empty()) return true;
    for (auto p : text::SplitView(text, ',')) {
        auto v = text::ParseInt32(p);
        if (!v) return false;
        out.push_back(*v);
    }
    return true;
}
bool ParseValue(std::string_view text, std::vector<float>& out) {
    out.clear();
    if (text::Trim(text).empty()) return true;
    for (auto p : text::SplitView(text, ',')) {
        auto v = text::ParseFloat(p);
        if (!v) return false;
        out.push_back(*v);
    }
    return true;
}

// Creates the entry when the name is new. Map nodes do not move on later inserts, so a builder's
// reference stays good.
ComponentType& ComponentRegistry::Slot(const std::string& name) { return Types()[name]; }

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Types()) out.push_back(k);
    return out;
}

}  // namespace engine

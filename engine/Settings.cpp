/*
 * Keeps typed settings in one process-wide map that mirrors a JSON file. Reads and changes lock
 * the store's mutex and reach the map through Loaded(), which reads the file on first use; a
 * change then rewrites the whole file before the method returns. LoadLocked, Loaded and
 * WriteLocked expect the mutex to be held already. The mutex is not recursive, so nothing they
 * call may lock it again.
 */
#include "engine/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <variant>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Json.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    std::mutex mutex;
    bool loaded = false;
    std::string dir;
    std::map<std::string, Value, std::less<>> values;
};
// Allocated once and not deleted, so settings stay usable while other static objects are destroyed
// at exit.
Store& TheStore() {
    static Store* s = new Store();
    return *s;
}

void LoadLocked(Store& s) {
    // Set before reading, so a missing or unreadable file is not tried again on each access; the
    // store just starts empty.
    s.loaded = true;
    s.values.clear();
    // The default folder is filled in only when none was chosen, and it then stays in s.dir for
    // later writes.
    if (s.dir.empty()) s.dir = Settings::DefaultDirectory();
    std::string path = (fs::path(s.dir) / "settings.json").string();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    auto text = Resources::ReadFile(path);
    if (!text) {
        Log::Warning("Settings: cannot read " + path + "; starting empty");
        return;
    }
    auto j = ParseJson(*text);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("Settings: " + path + " is not a settings file; starting empty");
        return;
    }
    for (auto& [k, v] : j.items()) {
        // An entry of the wrong shape is skipped without failing the others. It is also absent
        // from the next write, which is built from the map alone.
        if (!v.is_object() || !v.contains("type") || !v.contains("value")) continue;
        const auto& type = v["type"];
        const auto& val = v["value"];
        if (type == "int" && val.is_number_integer())
            s.values[k] = static_cast<int>(val.get<long long>());
        else if (type == "float" && val.is_number())
            s.values[k] = val.get<float>();
        else if (type == "string" && val.is_string())
            s.values[k] = val.get<std::string>();
    }
}

Store& Loaded() {
    Store& s = TheStore();
    if (!s.loaded) LoadLocked(s);
    return s;
}

// Rebuilds the file from the whole map. Each value carries a type tag, so a float such as 2 comes
// back as a float and not as an int.
bool WriteLocked(Store& s) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[k] = {{"type", "float"}, {"value", *f}};
        else
            j[k] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    std::error_code ec;
    // An error here is not checked on its own: if the folder is still missing, opening the
    // temporary file below fails and reports it.
    fs::create_directories(s.dir, ec);
    fs::path final = fs::path(s.dir) / "settings.json";
    // In the same folder as the target, so the rename stays on one file system; the process id
    // keeps two running processes from sharing a temporary file.
    fs::path tmp = fs::path(s.dir) / ("settings.json.tmp" + std::to_string(::getpid()));
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Warning("Settings: cannot write " + tmp.string());
            return false;
        }
        out << j.dump(2);
        out.flush();
        // Checked after the flush, so a full disk is noticed while the old file is still intact.
        // The enclosing block then closes the stream before the rename.
        if (!out) {
            Log::Warning("Settings: cannot write " + tmp.string());
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, final, ec);
    if (ec) {
        Log::Warning("Settings: cannot replace " + final.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}
}  // namespace

// A variable that is set but empty counts as unset. LoadLocked calls this with the mutex held, so
// it must not lock.
std::string Settings::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "vantrel").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "vantrel").string();
    return (fs::temp_directory_path() / "vantrel").string();
}

// Reloads even when values are already in memory; those are dropped in favour of the new folder's
// file.
void Settings::SetDirectory(const std::string& dir) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    TheStore().dir = dir;
    LoadLocked(TheStore());
}

const std::string& Settings::Directory() {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    return Loaded().dir;
}

std::string Settings::FilePath() { return (fs::path(Directory()) / "settings.json").string(); }

// True for a key of any type, so GetInt can still return its default for a key that exists as a
// string.
bool Settings::HasKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& v = Loaded().values;
    return v.find(key) != v.end();
}

void Settings::DeleteKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    // An absent key changes nothing, so the file is not rewritten.
    if (it == s.values.end()) return;
    s.values.erase(it);
    WriteLocked(s);
}

void Settings::DeleteAll() {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& s = Loaded();
    s.values.clear();
    WriteLocked(s);
}

int Settings::GetInt(std::string_view key, int def) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;  // a value of another type reads as missing
}

float Settings::GetFloat(std::string_view key, float def) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) return std::string(def);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

// Replaces a value of any type under the key. If the write fails, the new value still holds in
// memory for this process.
void Settings::SetInt(std::string_view key, int value) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& s = Loaded();
    s.values[std::string(key)] = value;
    WriteLocked(s);
}

void Settings::SetFloat(std::string_view key, float value) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& s = Loaded();
    s.values[std::string(key)] = value;
    WriteLocked(s);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    auto& s = Loaded();
    s.values[std::string(key)] = std::string(value);
    WriteLocked(s);
}

// Goes through Loaded() so that a call made before any other access writes back the file's values,
// not an empty map.
bool Settings::Save() {
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    return WriteLocked(Loaded());
}

}  // namespace engine

/*
 * Gathers the object names held by layout files and finds the first name in a path that none of
 * them has. Read walks a folder and Collect takes the names from each parsed file. Stored names
 * and path names both pass through Normalised, which keeps them comparable. OfResources keeps one
 * shared set for the current resource root.
 */
#include "app/LayoutNames.h"

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "engine/Resources.h"

namespace vantrel_app {

namespace {
void Collect(pugi::xml_node node, std::unordered_set<std::string>& into) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (pugi::xml_attribute name = child.attribute("name")) {
            const std::string n = LayoutNames::Normalised(name.value());
            if (!n.empty()) into.insert(n);
        }
        // Descends even when the element itself has no name, so named objects at any depth are
        // found.
        Collect(child, into);
    }
}
}  // namespace

std::string LayoutNames::Normalised(std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    // Clone suffixes go before digits: "Box2(Clone)(Clone)" becomes "Box2" and then "Box".
    while (name.size() >= kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
        name.remove_suffix(kClone.size());
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
    return std::string(name);
}

LayoutNames LayoutNames::Read(const std::string& folder) {
    LayoutNames out;
    std::error_code ec;
    namespace fs = std::filesystem;
    // With the error_code a missing folder gives an empty set instead of an exception.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".prefab" && p.extension() != ".scene") continue;
        if (!it->is_regular_file(ec)) continue;
        pugi::xml_document doc;
        if (!doc.load_file(p.c_str())) continue;
        Collect(doc, out.names_);
    }
    return out;
}

const LayoutNames& LayoutNames::OfResources() {
    static std::string root;
    static LayoutNames names;
    // An empty set is read again on each call. The returned reference shows the new names after a
    // root change.
    if (root != engine::Resources::Root() || names.Empty()) {
        root = engine::Resources::Root();
        names = Read(root);
    }
    return names;
}

std::optional<std::string> LayoutNames::MissingName(std::string_view path) const {
    if (Empty()) return std::nullopt;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // "Grid/5" looks up "Grid"; "5" becomes empty and passes.
        const std::string n = Normalised(name);
        // Numbered rows: "Grid/5" is made by the game from an id.
        if (!n.empty() && !names_.count(n)) return std::string(name);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return std::nullopt;
}

}  // namespace vantrel_app

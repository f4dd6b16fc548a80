/*
 * Scans a resources folder, finds what its prefabs and scenes refer to, and writes one bundle per
 * selected asset together with the index files. Pack works in passes over one map of items keyed
 * by bundle name: scan, direct references, selection, full dependency lists, numbering and
 * writing, each using what the passes before it filled in. Unknown paths and reference cycles are
 * collected as errors and stop the run before anything is written, while a failed read or write
 * stops it midway and leaves the files written so far. Main turns arguments into Options and the
 * Result into messages and an exit code.
 */
#include "tools/bundlepack/BundlePacker.h"

#include <openssl/evp.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/AssetBundle.h"
#include "engine/AssetKind.h"
#include "engine/Resources.h"

namespace bundlepack {

namespace fs = std::filesystem;

namespace {

// Filled in stages: the scan sets everything down to the bundle name, later passes add refs, deps,
// the index and the bytes. The last three stay empty or zero for assets that are not selected.
struct Item {
    std::string key;     // resource path without extension ("Guis/LoginWindow")
    std::string type;    // extension without the dot ("prefab"); "asset" when there is none
    std::string file;    // full file path
    engine::AssetKind kind = engine::AssetKind::Text;
    bool scene = false;
    std::string bundle;  // bundle asset name
    std::vector<std::string> refs;   // bundle names it refers to directly
    std::vector<std::string> deps;   // every bundle it needs, each before those that need it
    // Counted from 1 in name order; the dependency lists in AssetInfo.bytes use these numbers
    // instead of names.
    int index = 0;
    std::string bytes;   // the bundle file's bytes
};

// Two lower-case digits per byte, so the 16 bytes of an MD5 digest give 32 characters.
std::string Md5Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), digest, &n, EVP_md5(), nullptr);
    std::string hex;
    // Two digits and the terminating zero.
    char buf[3];
    for (unsigned int i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        hex += buf;
    }
    return hex;
}

bool WriteFile(const fs::path& p, const std::string& data) {
    std::error_code ec;
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed open below.
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// The text is built in memory because it is needed twice: for the file itself and for its MD5 and
// size in the version list.
std::string XmlText(const pugi::xml_document& doc) {
    std::ostringstream s;
    doc.save(s, "  ", pugi::format_default, pugi::encoding_utf8);
    return s.str();
}

// What a layout, prefab or scene names: included prefabs and the clips of audio sources.
void CollectRefs(const pugi::xml_node& node, std::vector<std::pair<std::string, std::string>>& out) {
    // Looks at the children of the node and not at the node itself, so the caller deals with the
    // document's root element. Pairs come out in document order and may repeat; Pack drops the
    // repeats.
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        std::string_view name = n.name();
        if (name == "Prefab") {
            // An empty path counts as no reference.
            if (auto p = n.attribute("path"); p && *p.value()) out.emplace_back(p.value(), "prefab");
        } else if (name == "Component" && std::string_view(n.attribute("type").value()) == "AudioSource") {
            // A clip can stand as an attribute of the component or in a Set child named "clip";
            // both forms are collected.
            if (auto c = n.attribute("clip"); c && *c.value()) out.emplace_back(c.value(), "audio");
            for (pugi::xml_node set : n.children("Set"))
                if (std::string_view(set.attribute("name").value()) == "clip" && *set.text().get())
                    out.emplace_back(set.text().get(), "audio");
        }
        // Goes below every element, including a Prefab or Component that was just recorded, since
        // either may hold further ones.
        CollectRefs(n, out);
    }
}

}  // namespace

Result Pack(const Options& options) {
    Result result;
    std::error_code ec;
    if (!fs::is_directory(options.resources, ec)) {
        result.errors.push_back("not a folder: " + options.resources);
        return result;
    }
    // Both paths are brought to the same form, so that the component-by-component prefix test in
    // the scan works; the output folder need not exist yet.
    const fs::path root = fs::weakly_canonical(options.resources, ec);
    const fs::path outDir = fs::weakly_canonical(options.out, ec);

    // Every file of the folder, by bundle name; and by key + type for references.
    std::map<std::string, Item> items;
    // References name a path and imply a type, so this finds their one bundle; byKey answers for a
    // path without a type, which several files may share.
    std::map<std::pair<std::string, std::string>, std::string> byKeyType;
    std::map<std::string, std::vector<std::string>> byKey;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path full = it->path();
        // Never pack what an earlier run wrote into the same tree.
        if (!outDir.empty() && std::mismatch(outDir.begin(), outDir.end(), full.begin(), full.end()).first == outDir.end())
            continue;
        fs::path rel = fs::relative(full, root, ec);
        // Only the file's own name is tested for the leading dot.
        if (ec || rel.filename().string().front() == '.') continue;
        Item item;
        std::string ext = rel.extension().string();
        item.type = ext.empty() ? "asset" : ext.substr(1);
        // The stem ends at the last dot, so "a.b.xml" gives the key "a.b" and the type "xml".
        item.key = (rel.parent_path() / rel.stem()).generic_string();
        item.file = full.string();
        item.kind = engine::AssetKindForExtension(ext);
        item.scene = item.kind == engine::AssetKind::Scene;
        // Guis/LoginWindow.prefab becomes "Resources/Guis/LoginWindow.prefab", while a scene keeps
        // its path without the prefix. The type is part of the name, so files that differ only in
        // extension get separate bundles.
        item.bundle = (item.scene ? item.key : "Resources/" + item.key) + "." + item.type;
        byKeyType[{item.key, item.type}] = item.bundle;
        byKey[item.key].push_back(item.bundle);
        // Comes last, because the item is moved from here and both look-up maps need its key and
        // bundle name first.
        items.emplace(item.bundle, std::move(item));
    }
    for (const auto& [key, bundles] : byKey)
        if (bundles.size() > 1)
            result.warnings.push_back("several files share the path " + key + "; a load by path finds " + bundles.front());

    // Direct references.
    for (auto& [name, item] : items) {
        // Prefabs and scenes are the kinds whose content is read for references; other assets keep
        // an empty list.
        if (item.kind != engine::AssetKind::Prefab && item.kind != engine::AssetKind::Scene) continue;
        auto text = engine::Resources::ReadFile(item.file);
        pugi::xml_document doc;
        if (!text || !doc.load_buffer(text->data(), text->size())) {
            result.warnings.push_back(item.file + " is not well-formed XML; packed without dependencies");
            continue;
        }
        std::vector<std::pair<std::string, std::string>> refs;
        // The root element can itself be a Prefab that names another by path, which CollectRefs
        // would not see.
        pugi::xml_node top = doc.document_element();
        if (std::string_view(top.name()) == "Prefab" && *top.attribute("path").value())
            refs.emplace_back(top.attribute("path").value(), "prefab");
        CollectRefs(top, refs);
        for (const auto& [path, type] : refs) {
            auto found = byKeyType.find({path, type});
            // A missing target is only a warning: the bundle is still packed, without that
            // dependency.
            if (found == byKeyType.end()) {
                result.warnings.push_back(item.key + " refers to " + path + "." + type + ", which is not in the folder");
                continue;
            }
            // A prefab included ten times is listed once, at the place of its first mention.
            if (std::find(item.refs.begin(), item.refs.end(), found->second) == item.refs.end())
                item.refs.push_back(found->second);
        }
    }

    // The selection: the paths asked for (all when none), with what they need.
    std::set<std::string> selected;
    std::function<void(const std::string&)> select = [&](const std::string& bundle) {
        // The bundle is entered before its references are followed, so a cycle ends here instead
        // of recursing without end; resolve reports it later.
        if (!selected.insert(bundle).second) return;
        // The look-up cannot miss, because references hold only bundle names that the scan put
        // into the map.
        for (const std::string& r : items.at(bundle).refs) select(r);
    };
    if (options.paths.empty()) {
        for (const auto& [name, item] : items) select(name);
    } else {
        for (const std::string& p : options.paths) {
            std::string key = p;
            std::string type;
            // The path is tried whole first, so a name with a dot in it is not mistaken for one
            // with an extension. Every file that shares the path is taken.
            if (auto it = byKey.find(key); it != byKey.end()) {
                for (const std::string& b : it->second) select(b);
                continue;
            }
            // A path given with its extension.
            fs::path fp(p);
            key = (fp.parent_path() / fp.stem()).generic_string();
            type = fp.extension().string();
            if (!type.empty()) type.erase(0, 1);
            auto found = byKeyType.find({key, type});
            if (found == byKeyType.end()) {
                // The loop goes on after an unknown path, so one run reports all of them.
                result.errors.push_back("no file for the path " + p);
                continue;
            }
            select(found->second);
        }
    }

    // Full dependency lists, each dependency before those that need it.
    std::map<std::string, int> state;  // 1 visiting, 2 done
    // Walks the references depth first. If a scene includes a prefab that needs a clip, the
    // prefab's list is the clip, and the scene's list is the clip and then the prefab.
    std::function<bool(const std::string&)> resolve = [&](const std::string& bundle) -> bool {
        // The reference stays valid through the recursion, since a std::map does not move its
        // elements when others are added.
        int& st = state[bundle];
        if (st == 2) return true;
        // Meeting a bundle that is still being visited means that it needs itself.
        if (st == 1) {
            result.errors.push_back("a cycle of references passes through " + bundle);
            return false;
        }
        st = 1;
        Item& item = items.at(bundle);
        for (const std::string& r : item.refs) {
            if (!resolve(r)) return false;
            // What the reference needs goes in ahead of the reference, which is what keeps the
            // list in loading order.
            for (const std::string& d : items.at(r).deps)
                if (std::find(item.deps.begin(), item.deps.end(), d) == item.deps.end()) item.deps.push_back(d);
            if (std::find(item.deps.begin(), item.deps.end(), r) == item.deps.end()) item.deps.push_back(r);
        }
        st = 2;
        return true;
    };
    // The returned value is not needed here: a failure has already left its error in the result.
    for (const std::string& b : selected) resolve(b);
    if (!result.errors.empty()) return result;

    // Numbers, bundles and their files.
    int next = 1;
    // The set is sorted, so the same selection always gets the same numbers; a different selection
    // may number the same asset differently.
    for (const std::string& b : selected) items.at(b).index = next++;
    pugi::xml_document versionDoc;
    pugi::xml_node versionRoot = versionDoc.append_child("VersionList");
    versionRoot.append_attribute("Number") = options.versionNumber.value_or("").c_str();
    versionRoot.append_attribute("Big") = "false";
    // Hashes the very bytes that were handed to WriteFile, so the list describes what is on disk.
    auto listFile = [&](const std::string& fpath, const std::string& data) {
        pugi::xml_node f = versionRoot.append_child("File");
        f.append_attribute("fpath") = fpath.c_str();
        f.append_attribute("md5") = Md5Hex(data).c_str();
        f.append_attribute("size") = std::to_string(data.size()).c_str();
    };
    for (const std::string& b : selected) {
        Item& item = items.at(b);
        auto text = engine::Resources::ReadFile(item.file);
        if (!text) {
            result.errors.push_back("cannot read " + item.file);
            return result;
        }
        engine::AssetBundle::EntrySource entry{item.bundle, item.key, item.kind, std::move(*text)};
        // The bytes stay in the item after writing, because AssetInfo.bytes gives their size
        // further down.
        item.bytes = engine::AssetBundle::Build({entry});
        if (!WriteFile(outDir / (item.bundle + ".bytes"), item.bytes)) {
            result.errors.push_back("cannot write " + (outDir / (item.bundle + ".bytes")).string());
            return result;
        }
        listFile(item.bundle + ".bytes", item.bytes);
        ++result.bundles;
    }

    pugi::xml_document archiveDoc;
    pugi::xml_node archiveRoot = archiveDoc.append_child("ResourceIndex");
    pugi::xml_node resources = archiveRoot.append_child("Resources");
    pugi::xml_node level = archiveRoot.append_child("Level");
    pugi::xml_document infoDoc;
    pugi::xml_node infoRoot = infoDoc.append_child("AssetInfo");
    // Runs after all bundles are written, when every number and size is known.
    for (const std::string& b : selected) {
        const Item& item = items.at(b);
        pugi::xml_node e = (item.scene ? level : resources).append_child("File");
        e.append_attribute("name") = (item.scene ? item.key : "Resources/" + item.key).c_str();
        e.append_attribute("type") = item.type.c_str();
        pugi::xml_node info = infoRoot.append_child("Bundle");
        std::string deps;
        // A bundle that needs numbers 3 and 7 gets "3,7"; one that needs nothing gets an empty
        // text.
        for (const std::string& d : item.deps) {
            if (!deps.empty()) deps += ",";
            deps += std::to_string(items.at(d).index);
        }
        info.append_attribute("name") = item.bundle.c_str();
        info.append_attribute("index") = item.index;
        info.append_attribute("level") = 0;
        info.append_attribute("depency") = deps.c_str();
        info.append_attribute("bundlesize") = std::to_string(item.bytes.size()).c_str();
    }
    std::string archiveText = XmlText(archiveDoc), infoText = XmlText(infoDoc);
    // The index files follow the bundles, so a run that fails on a bundle does not replace the
    // index.
    if (!WriteFile(outDir / "Resource.bytes", archiveText) || !WriteFile(outDir / "AssetInfo.bytes", infoText)) {
        result.errors.push_back("cannot write the index files into " + outDir.string());
        return result;
    }
    // Version.bytes goes last, since it lists the two index files as well as the bundles; it does
    // not list itself.
    if (options.versionNumber) {
        listFile("Resource.bytes", archiveText);
        listFile("AssetInfo.bytes", infoText);
        if (!WriteFile(outDir / "Version.bytes", XmlText(versionDoc))) {
            result.errors.push_back("cannot write " + (outDir / "Version.bytes").string());
            return result;
        }
    }
    result.ok = true;
    return result;
}

// Returns 0 when the work or the help text is done, 1 when Pack fails and 2 for a wrong command
// line.
int Main(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::puts("usage: bundlepack [--version NUMBER] RESOURCES OUT [PATH...]\n"
                      "Packs every file of RESOURCES (or the PATHs given, without extension, with what\n"
                      "they include) into one asset bundle each under OUT, and writes the index files\n"
                      "Resource.bytes and AssetInfo.bytes there; with --version also Version.bytes.");
            return 0;
        }
        if (a == "--version") {
            if (i + 1 >= argc) {
                std::fputs("bundlepack: --version needs a value\n", stderr);
                return 2;
            }
            // The next argument is taken as the value whatever it looks like, and the loop then
            // skips it.
            o.versionNumber = argv[++i];
            continue;
        }
        positional.push_back(a);
    }
    if (positional.size() < 2) {
        std::fputs("usage: bundlepack [--version NUMBER] RESOURCES OUT [PATH...]\n", stderr);
        return 2;
    }
    o.resources = positional[0];
    o.out = positional[1];
    o.paths.assign(positional.begin() + 2, positional.end());
    Result r = Pack(o);
    // Warnings are printed on success too and leave the exit code alone.
    for (const std::string& w : r.warnings) std::fprintf(stderr, "bundlepack: warning: %s\n", w.c_str());
    for (const std::string& e : r.errors) std::fprintf(stderr, "bundlepack: %s\n", e.c_str());
    if (!r.ok) return 1;
    std::printf("bundlepack: %d bundles written to %s\n", r.bundles, o.out.c_str());
    return 0;
}

}  // namespace bundlepack

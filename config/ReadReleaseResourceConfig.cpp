/*
 * Reads groups of asset names and, on request, unloads the loaded textures that the "texture"
 * group names. The loaded textures come from the callback given to SetTextureSource, and without
 * one the release does nothing. Init must have filled mResList before a release can match
 * anything.
 */
#include "config/ReadReleaseResourceConfig.h"

#include <algorithm>

#include "config/ConfigAssets.h"
#include "config/TableReader.h"
#include "core/Errors.h"

using namespace Vantrel::ConfigXml;

void ReadReleaseResourceConfig::Init() { LoadConfig("Config/ReleaseResource"); }

void ReadReleaseResourceConfig::LoadConfig(std::string_view xmlFilePath) {
    // Cleared before the file is looked up, so a missing file or a wrong root leaves an empty
    // list, not the previous groups.
    mResList.clear();
    std::optional<std::string> text = ConfigAssets::LoadTableText(xmlFilePath);
    if (!text) return;
    Parse(xmlDoc, *text, xmlFilePath);
    pugi::xml_node root = xmlDoc.document_element();
    if (std::string_view(root.name()) != "ResourceList") return;

    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        try {
            if (group.type() != pugi::node_element) ThrowNotElement(group, "among the groups");
            pugi::xml_attribute type = group.attribute("type");
            if (!type) throw FormatError("a group without its type");
            std::vector<std::string> names;
            for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
                if (item.type() != pugi::node_element) ThrowNotElement(item, "among the names of a group");
                pugi::xml_attribute name = item.attribute("name");
                if (!name) throw FormatError("an entry without its name");
                names.emplace_back(name.value());
            }
            // A linear search keeps the groups in file order while still refusing a second group
            // of the same type. Groups accepted before the error stay in the list.
            bool seen = std::any_of(mResList.begin(), mResList.end(),
                                    [&](const auto& g) { return g.first == type.value(); });
            if (seen) throw DuplicateKeyError();
            mResList.emplace_back(type.value(), std::move(names));
        } catch (...) {
            RethrowWithContext(std::string(xmlFilePath) + ": ");
        }
    }
}

void ReadReleaseResourceConfig::ForceReleaseResource() {
    if (!mTextures) return;
    std::vector<LoadedTexture> loaded = mTextures();
    if (loaded.empty()) return;
    for (const auto& [type, names] : mResList) {
        if (type != "texture") continue;
        for (const LoadedTexture& texture : loaded) {
            // Names must match exactly, including case. Several loaded textures sharing a listed
            // name are each unloaded, and one without an unload operation is passed over.
            if (std::find(names.begin(), names.end(), texture.name) != names.end() && texture.Unload) {
                texture.Unload();
            }
        }
    }
}

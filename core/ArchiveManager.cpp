/*
 * Keeps an index of which files each archive holds and of what type, and builds file names with
 * their extension from it. Init fills the index from the Resource text through Parse; getPath then
 * looks up the archive first and the file within it second.
 */
#include "core/ArchiveManager.h"

#include <pugixml.hpp>

#include "core/DebugEx.h"
#include "core/ResourcesManager.h"
#include "engine/Log.h"

namespace Vantrel::Resource {

// emplace leaves an existing entry alone, so the first type listed for a name stays.
void Archive::add(const std::string& filename, const std::string& type) { mAllFiles.emplace(filename, type); }

std::optional<std::string> Archive::getPath(std::string_view fileName) const {
    auto it = mAllFiles.find(std::string(fileName));
    if (it == mAllFiles.end()) {
        DebugEx::LogError("can not find " + std::string(fileName), ResourceCommon::DEBUGTYPENAME);
        return std::nullopt;
    }
    // A file "icon" stored with type "png" gives "icon.png"; the archive's name is not part of the
    // result.
    return std::string(fileName) + "." + it->second;
}

void ArchiveManager::Init() {
    // Cleared before loading, so a missing index leaves no archives rather than the previous ones.
    mAllArchives.clear();
    auto text = ResourcesManager::OpenText("Resource");
    if (!text) {
        engine::Log::Error("The archive index Resource is missing; no asset can be found in a bundle");
        return;
    }
    Parse(*text);
}

bool ArchiveManager::Parse(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        engine::Log::Error(std::string("The archive index Resource is not well-formed XML: ") + r.description());
        return false;
    }
    for (pugi::xml_node archive : doc.document_element().children()) {
        if (archive.type() != pugi::node_element) continue;
        // Creates the archive on first sight; a later element of the same name adds to it.
        Archive& a = mAllArchives[archive.name()];
        for (pugi::xml_node entry : archive.children()) {
            if (entry.type() != pugi::node_element) continue;
            a.add(entry.attribute("name").value(), entry.attribute("type").value());
        }
    }
    return true;
}

std::optional<std::string> ArchiveManager::getPath(std::string_view archiveName, std::string_view fileName) const {
    const Archive* a = GetArchive(archiveName);
    if (!a) {
        DebugEx::LogError("can not find " + std::string(archiveName), ResourceCommon::DEBUGTYPENAME);
        return std::nullopt;
    }
    return a->getPath(fileName);
}

// Returns null without logging, leaving that to the caller. The pointer refers into the index, so
// do not keep it past the next Init.
const Archive* ArchiveManager::GetArchive(std::string_view archiveName) const {
    auto it = mAllArchives.find(std::string(archiveName));
    return it == mAllArchives.end() ? nullptr : &it->second;
}

}  // namespace Vantrel::Resource

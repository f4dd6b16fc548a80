#pragma once
// The archive index "Resource" of bundle mode: per named archive ("Resources" for assets
// loaded by path, "Level" for scenes), the file type of every path, which completes the
// path into its bundle asset name ("Resources/Guis/LoginWindow" + "." + "prefab").
//
// File shape:
//   <AnyRoot>
//     <Resources> <Entry name="Resources/Guis/LoginWindow" type="prefab"/> ... </Resources>
//     <Level> <Entry name="Scenes/Pvp_Login" type="scene"/> ... </Level>
//   </AnyRoot>
// Archive elements of the same name merge; within an archive the first entry of a path wins.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Singleton.h"

namespace Vantrel::Resource {

class Archive {
public:
    const std::unordered_map<std::string, std::string>& AllFiles() const { return mAllFiles; }
    // Adds an entry unless the path is already present.
    void add(const std::string& filename, const std::string& type);
    // fileName + "." + type, or none.
    std::optional<std::string> getPath(std::string_view fileName) const;

private:
    std::unordered_map<std::string, std::string> mAllFiles;
};

class ArchiveManager : public Vantrel::Singleton<ArchiveManager> {
public:
    // Reads and parses the archive index (what an earlier call read is replaced).
    void Init();
    // Parses index text (Init's second half; tools and tests use it directly). False, after
    // an engine log line, when the text is not well-formed XML.
    bool Parse(std::string_view xml);
    // The bundle asset name of a path inside an archive, or none.
    std::optional<std::string> getPath(std::string_view archiveName, std::string_view fileName) const;
    const Archive* GetArchive(std::string_view archiveName) const;

private:
    std::unordered_map<std::string, Archive> mAllArchives;
};

}  // namespace Vantrel::Resource

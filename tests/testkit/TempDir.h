#pragma once
// A temporary folder removed with everything in it when the object goes.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testkit {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Writes `content` to `relative` (folders created as needed) and returns the full path.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace testkit

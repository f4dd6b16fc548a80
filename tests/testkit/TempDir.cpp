/*
 * Creates a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes the whole tree at the end.
 */
#include "testkit/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace testkit {

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so `tmpl` holds the real path afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error_code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view content) const {
    std::filesystem::path p = path_ / std::string(relative);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return p;
}

}  // namespace testkit

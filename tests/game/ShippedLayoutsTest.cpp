// Every prefab and scene under resources/ loads once the game's components are registered.
// A component type whose registration was lost or left to a folder that no longer registers
// it shows here, with the file and the reason, instead of first in a running client.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/ObjectXml.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class ShippedLayoutsTest : public testkit::GameUiFixture {};

// How each kind of file is read: true when it gave its objects.
const std::map<std::string, std::function<bool(std::string_view, std::string_view)>, std::less<>> kReaders = {
    {".prefab", [](std::string_view xml, std::string_view source) { return engine::ParsePrefabXml(xml, source) != nullptr; }},
    {".scene", [](std::string_view xml, std::string_view source) { return engine::ParseSceneXml(xml, source) != nullptr; }},
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ShippedLayoutsTest, EveryPrefabAndSceneLoadsWithTheGameComponents) {
    UseProjectResources();
    const fs::path root = ProjectResources();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && kReaders.count(entry.path().extension().string())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    // The walk reached the content of every part of the client: windows, the battle HUD,
    // the models, the effects and the scenes.
    for (const char* folder : {"Guis/Lobby", "Guis/Play", "Guis/Over", "Monsters", "effect", "Scenes"}) {
        const std::string prefix = (root / folder).string() + "/";
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [&](const fs::path& f) { return f.string().rfind(prefix, 0) == 0; }))
            << "no prefab or scene under " << folder;
    }

    std::vector<std::string> failures;
    for (const fs::path& file : files) {
        const std::string source = fs::relative(file, root).generic_string();
        testkit::LogCapture log;
        const bool loaded = kReaders.find(file.extension().string())->second(ReadAll(file), source);
        std::string reason;
        for (const auto& [level, line] : log.Lines())
            if (level == engine::LogLevel::Error) reason += (reason.empty() ? "" : "; ") + line;
        if (!loaded || !reason.empty()) failures.push_back(source + ": " + (reason.empty() ? "no objects" : reason));
    }
    std::ostringstream all;
    for (const std::string& f : failures) all << "\n  " << f;
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << files.size() << " files do not load:" << all.str();
}

}  // namespace

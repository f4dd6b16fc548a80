#pragma once
// Packs a resources folder into asset bundles, one bundle per asset, and writes the two
// index files the loader reads in bundle mode:
//   <out>/<bundle name>.bytes   one bundle per file: "Resources/Guis/LoginWindow.prefab",
//                               "Scenes/Pvp_Login.scene", "Config/HeroCfg.xml" ...
//   <out>/Resource.bytes        the archive index: archive "Resources" (every asset, by
//                               "Resources/" + its path) and "Level" (every scene)
//   <out>/AssetInfo.bytes       the asset index: every bundle's number, size and the bundles
//                               it needs (prefabs it includes, clips its audio sources name,
//                               and theirs, each before those that need it)
//   <out>/Version.bytes         with a version number: the file list of everything written,
//                               with MD5 and size, for the resource updater
// <out> can be the bundle folder of a device or a folder of built-in resources.
#include <optional>
#include <string>
#include <vector>

namespace bundlepack {

struct Options {
    std::string resources;           // folder to pack
    std::string out;                 // folder to write
    std::vector<std::string> paths;  // resource paths to pack (without extension); empty: all
    std::optional<std::string> versionNumber;  // also write Version.bytes with this Number
};

struct Result {
    bool ok = false;
    int bundles = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

Result Pack(const Options& options);

// The command line: bundlepack [--version N] RESOURCES OUT [PATH...]
int Main(int argc, char** argv);

}  // namespace bundlepack

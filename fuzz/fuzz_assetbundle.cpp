// Asset bundles read from arbitrary bytes: a bundle is refused or read, never a crash; every
// entry of an accepted bundle loads or fails cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    auto bundle = engine::AssetBundle::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!bundle) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->EntryBytes(name);
        bundle->LoadAsset(name);
    }
    bundle->GetAllScenePaths();
    return 0;
}

#pragma once
// The forced-release list "Config/ReleaseResource": textures that must be unloaded when
// the loading screen frees memory, by group; only the group type "texture" is acted on.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/Singleton.h"

class ReadReleaseResourceConfig : public Vantrel::Singleton<ReadReleaseResourceConfig> {
public:
    // One texture the engine holds loaded, with the operation that unloads it.
    struct LoadedTexture {
        std::string name;
        std::function<void()> Unload;
    };
    // Every texture currently loaded, also those nothing in the scene uses.
    using TextureSource = std::function<std::vector<LoadedTexture>()>;

    ReadReleaseResourceConfig() = default;

    void SetTextureSource(TextureSource source) { mTextures = std::move(source); }

    // Reads "Config/ReleaseResource", replacing the groups. A missing file is not logged.
    void Init();
    // Unloads every loaded texture named in a group of type "texture".
    void ForceReleaseResource();

    // Groups in file order: type, then the asset names of the group.
    std::vector<std::pair<std::string, std::vector<std::string>>> mResList;
    pugi::xml_document xmlDoc;

private:
    void LoadConfig(std::string_view xmlFilePath);

    TextureSource mTextures;
};

#pragma once
// The preload list "Config/PreLoad": effects and UI tips worth instantiating ahead of use.
// The warm-up takes an instance of each from the instance pool and gives it straight
// back, so the first real use finds it ready.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "config/ConfigDict.h"
#include "core/Singleton.h"

class ReadPreLoadConfig : public Vantrel::Singleton<ReadPreLoadConfig> {
public:
    // How the warm-up reaches the instance pool: the game's instance pool by default, a
    // stand-in in tests. An instance is an opaque handle of the pool's; an empty one stands
    // for an asset that did not load.
    struct PoolHooks {
        // An instance of the asset at the path (instantiated when the pool has none idle).
        std::function<std::any(const std::string& path)> GetGO;
        // Renames an instance.
        std::function<void(const std::any& instance, const std::string& name)> SetName;
        // Gives an instance back to the pool as an effect under the path.
        std::function<void(const std::string& path, const std::any& instance)> ReleaseEffect;
        // Gives an instance back to the pool as a UI tip under its object name.
        std::function<void(const std::string& name, const std::any& instance)> ReleaseUITip;
    };

    ReadPreLoadConfig();

    void SetPool(PoolHooks hooks) { mPool = std::move(hooks); }

    // Reads "Config/PreLoad". A missing file is not logged; the lists stay empty.
    void Init();
    // Warms the scene effects (the work list becomes the scene list) and the UI tips.
    void PreLoad();
    // Warms the effects of one hero type; an unlisted type is logged.
    void AddPreLoadRoleEffect(std::int32_t heroId);
    // Empties the work list.
    void Clear();

    ConfigDict<std::int32_t, std::vector<std::string>> roleFile;
    std::vector<std::string> sceneFile;
    std::vector<std::string> uiTips;
    std::vector<std::string> allFiles;
    pugi::xml_document xmlDoc;

private:
    void LoadConfig(std::string_view xmlFilePath);
    void WarmEffect(const std::string& path);

    PoolHooks mPool;
};

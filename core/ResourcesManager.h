#pragma once
// The asset loader. Every asset is asked for by a path under the resources without extension
// ("Guis/LoginWindow", "Config/HeroCfg", "Audio/UIAudio/Tjinbi") and a kind. Two modes, fixed
// for the run by UsedAssetBundle:
//   built-in (off): the asset comes from the resource files (engine::Resources; downloaded
//     copies in the download folder are found first);
//   bundle (on): the path is mapped through the archive index "Resource" to a bundle asset
//     name, the bundles the asset index "AssetInfo" lists for it are loaded first, then its
//     own; every bundle and asset loaded stays cached for the rest of the run.
// Assets load synchronously on the caller's frame. Scene loads go through a first-in,
// first-out queue that starts one load at a time, on the frame after the previous finished.
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AssetInfoManager.h"
#include "core/OrlinSingleton.h"
#include "core/ResourceType.h"
#include "core/ResourceUnit.h"
#include "engine/AsyncOperation.h"
#include "engine/Math.h"

namespace Vantrel::Resource {

// Constants and path helpers shared by the loader, the pool, the effects and the updater.
class ResourceCommon {
public:
    // The folder bundle files and index files are read from on desktop systems, with a
    // trailing "/": the application's data folder (its persistent folder here, the one place
    // the updater may write) followed by "/assetbundles/".
    static std::string assetbundleFilePath();
    static constexpr const char* assetbundleFileSuffix = ".bytes";
    static constexpr const char* DEBUGTYPENAME = "Resource";
    // Base address of the updater's downloads. The setting "ResourceServerAddress", when
    // stored, replaces it.
    static inline std::string mServerAssetPath = "file:///c:/";
    static std::string ServerAssetPath();

    // The part after the last "/" (the whole path without one).
    static std::string getResourceName(std::string_view resPathName);
    // After turning "\" into "/": with `suffix` the part after the last "/", without it the
    // part between the last "/" and the last ".". A path without "/" (or, without `suffix`,
    // without ".") raises std::out_of_range.
    static std::string getFileName(std::string_view filePath, bool suffix);
    // The folder part (before the last "/", after turning "\" into "/"); std::runtime_error
    // "can not find /!!!" without one.
    static std::string getPath(std::string_view filePath);
    // "{base}/{path}".
    static std::string getServerPath(std::string_view path);
    // The file that holds the bundle (or index) `name` + ".bytes" on this platform: in the
    // persistent folder on phones, in assetbundleFilePath elsewhere.
    static std::string BundleFilePath(std::string_view name);
    // The folder downloads are written to and read back from (see BundleFilePath).
    static std::string DownloadFolder();
    // The bytes of the bundle file of bundle asset name `path`: the file when it exists, else
    // the built-in text asset `path`; none when neither can be read. `size` gets the count.
    static std::optional<std::string> getAssetBundleFileBytes(std::string_view path, int& size);
};

// The handle of a queued scene load.
class ResourceAsyncOperation {
public:
    RequestType mRequestType = RequestType::LOADLEVEL;
    bool mComplete = false;
    // The engine's scene load while it runs; none before and after.
    std::shared_ptr<engine::SceneLoadOperation> asyncOperation;

    bool Complete() const { return mComplete; }
    float Progress() const;
};

using HandleFinishLoadLevel = std::function<void()>;

// One queued scene load.
struct Request {
    std::string mFileName;
    ResourceType mResourceType = ResourceType::LEVEL;
    HandleFinishLoadLevel mHandleLevel;
    RequestType mRequestType = RequestType::LOADLEVEL;
    std::shared_ptr<ResourceAsyncOperation> mResourceAsyncOperation;
};

class ResourcesManager : public Vantrel::OrlinSingleton<ResourcesManager> {
    ENGINE_COMPONENT(ResourcesManager)
public:
    ResourcesManager() = default;
    ResourcesManager(const ResourcesManager& o);

    // The mode switch: a value set on the component in the scene; off when code creates it.
    bool UsedAssetBundle = false;

    // Reads the bundle indexes in bundle mode (unless an earlier load already did) and opens
    // the scene queue. Runs once.
    void Init();
    bool initialised() const { return mInit; }

    // The asset at `filePathName`; never null: a unit whose Asset() is null means "not found"
    // (the caller logs its own line). `archiveName` is ignored (bundle mode uses "Resources").
    std::shared_ptr<ResourceUnit> loadImmediate(const std::string& filePathName, ResourceType resourceType,
                                                const std::string& archiveName = "Resources");
    // Queues the load of the scene at `fileName` ("Scenes/Pvp_Login"); the handle turns
    // complete once it has loaded. None when the same scene's bundle was loaded before.
    std::shared_ptr<ResourceAsyncOperation> loadLevel(const std::string& fileName, HandleFinishLoadLevel handle,
                                                      const std::string& archiveName = "Level");

    // A file of the download folder ("AssetInfo", "Version": name + ".bytes"), or else the
    // built-in text asset of the same path; null when neither exists.
    static std::unique_ptr<std::istream> Open(std::string_view path);
    // The same, read whole as text.
    static std::optional<std::string> OpenText(std::string_view path);

    // Starts the next queued scene load.
    void Update() override;

    std::size_t QueuedCount() const { return mAllRequests.size(); }
    bool LoadingScene() const { return mCurrentRequest.has_value(); }
    std::size_t CachedCount() const { return mLoadedResourceUnit.size(); }
    const AssetInfoManager* assetInfoManager() const { return mAssetInfoManager.get(); }

private:
    std::shared_ptr<ResourceUnit> _LoadImmediate(const std::string& name, ResourceType resourceType);
    std::shared_ptr<ResourceUnit> LoadBuiltIn(const std::string& path, ResourceType resourceType);
    void LoadDependencies(const std::string& name, ResourceType resourceType);
    engine::Routine _loadLevel(Request request);
    void handleResponse();
    void ReadIndexes();

    bool mInit = false;
    bool mIndexesRead = false;
    std::optional<Request> mCurrentRequest;
    std::deque<Request> mAllRequests;
    std::unique_ptr<AssetInfoManager> mAssetInfoManager;
    std::unordered_map<std::string, std::shared_ptr<ResourceUnit>> mLoadedResourceUnit;
    // The bundle of the scene loaded last (uncached). A scene's bundle goes once the next
    // scene has loaded in its place, so that a run keeps one, however many loads it makes.
    std::shared_ptr<engine::AssetBundle> mSceneBundle;
};

// Writes its values into the engine's global render settings when it starts.
class EnviromentSetting : public engine::Behaviour {
    ENGINE_COMPONENT(EnviromentSetting)
public:
    bool isFogOn = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    int fogMode = 3;  // engine::FogMode
    float fogDensity = 0.01f;
    float linearFogStart = 0;
    float linearFogEnd = 300;
    engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    std::string skyboxMaterial;
    float haloStrength = 0.5f;
    float flareStrength = 1;
    float flareFadeSpeed = 3;

    void Start() override;
    // Copies the current global values into the fields (an authoring aid).
    void setValueByRenderSetting();
};

// Places its object's mesh renderer in a lightmap when it starts.
class LightmapHelper : public engine::Behaviour {
    ENGINE_COMPONENT(LightmapHelper)
public:
    int lightmapIndex = -1;
    float x = 1, y = 1, z = 0, w = 0;
    void Start() override;
};

// Registers the loader's, the updater's and the loading screen's components, the scene
// helpers above, and the engine's audio, particle and renderer components, for scene and
// layout files; connects the UI toolkit's sounds to the audio layer and the preload list
// to the instance pool.
void RegisterResourceComponents();

}  // namespace Vantrel::Resource

/*
 * Turns paths into files, assets and scenes, taking a copy on disk before the built-in one. Assets
 * load within the call: loadImmediate either reads a built-in asset or, when UsedAssetBundle is
 * set, maps the path to a bundle name, loads the direct dependencies and keeps the resulting units
 * by name. Scenes go through a queue instead: loadLevel adds a request, Update starts one at a
 * time, and the _loadLevel coroutine finishes it and frees the slot for the next. Queued scenes
 * wait until Init has run, while the bundle indexes are also read on first use. Two small
 * components at the end copy scene values into the render settings and a mesh renderer.
 */
#include "core/ResourcesManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/ArchiveManager.h"
#include "core/DebugEx.h"
#include "core/GameObjectPool.h"
#include "core/ResourceUpdateManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"

namespace Vantrel::Resource {

namespace fs = std::filesystem;

namespace {

// Lets the path helpers search for one separator: "UI\Login.prefab" becomes "UI/Login.prefab".
std::string Slashes(std::string_view path) {
    std::string s(path);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// Only PREFAB narrows the kind. For the other types LoadBuiltIn works the kind out from the file's
// extension, while _LoadImmediate hands Any to the bundle.
engine::AssetKind KindFor(ResourceType type) {
    return type == ResourceType::PREFAB ? engine::AssetKind::Prefab : engine::AssetKind::Any;
}

}  // namespace

// ---------------------------------------------------------------- ResourceCommon

std::string ResourceCommon::assetbundleFilePath() { return engine::Application::persistentDataPath() + "/assetbundles/"; }

// The stored setting wins over the member, and it is read on each call, so a changed setting takes
// effect at once.
std::string ResourceCommon::ServerAssetPath() {
    return engine::Settings::GetString("ResourceServerAddress", mServerAssetPath);
}

// Splits at "/" only and keeps the extension, which _loadLevel cuts off itself. A path without "/"
// comes back whole.
std::string ResourceCommon::getResourceName(std::string_view resPathName) {
    auto slash = resPathName.find_last_of('/');
    return std::string(slash == std::string_view::npos ? resPathName : resPathName.substr(slash + 1));
}

// "Data/Hero.txt" gives "Hero.txt" with the suffix and "Hero" without it. A path with no "/"
// throws std::out_of_range, even when it is a plain file name.
std::string ResourceCommon::getFileName(std::string_view filePath, bool suffix) {
    std::string path = Slashes(filePath);
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) throw std::out_of_range("no '/' in the path " + path);
    if (suffix) return path.substr(slash + 1);
    auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
    // 3, so the file name has no extension and this throws.
    if (dot == std::string::npos || dot < slash) throw std::out_of_range("no '.' in the file name of " + path);
    // The length leaves out both the slash and the dot: for "ab/cd.txt", slash 2 and dot 5 give 2
    // characters from position 3, "cd".
    return path.substr(slash + 1, dot - slash - 1);
}

// The folder comes back without its closing slash: "a/b/c.txt" gives "a/b", and "/c.txt" gives an
// empty string. Without any slash it throws std::runtime_error, not the std::out_of_range of
// getFileName.
std::string ResourceCommon::getPath(std::string_view filePath) {
    std::string path = Slashes(filePath);
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) throw std::runtime_error("can not find /!!!");
    return path.substr(0, slash);
}

std::string ResourceCommon::getServerPath(std::string_view path) { return ServerAssetPath() + "/" + std::string(path); }

// Must name the same folder as BundleFilePath on each platform, since bundles are looked for
// there. The result ends in "/", so a relative path can be appended directly.
std::string ResourceCommon::DownloadFolder() {
    if (engine::Application::isMobilePlatform()) return engine::Application::persistentDataPath() + "/";
    return assetbundleFilePath();
}

std::string ResourceCommon::BundleFilePath(std::string_view name) {
    if (engine::Application::isMobilePlatform())
        return engine::Application::persistentDataPath() + "/" + std::string(name) + assetbundleFileSuffix;
    return assetbundleFilePath() + std::string(name) + assetbundleFileSuffix;
}

// A file on disk decides the result: if it exists but cannot be read, the call fails without
// trying the built-in copy. The built-in lookup uses the bare path, without the bundle suffix. On
// failure size stays 0.
std::optional<std::string> ResourceCommon::getAssetBundleFileBytes(std::string_view path, int& size) {
    size = 0;
    std::string file = BundleFilePath(path);
    engine::Log::Info(file);
    std::error_code ec;
    // The error_code form reports an unreachable path as false instead of throwing, so the
    // built-in copy is tried next.
    if (fs::is_regular_file(file, ec)) {
        auto bytes = engine::Resources::ReadFile(file);
        if (!bytes) {
            DebugEx::LogError("cannot read " + file, "CreateAssetBunlde", true);
            return std::nullopt;
        }
        size = static_cast<int>(bytes->size());
        return bytes;
    }
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        DebugEx::LogError("load : " + std::string(path) + " bundleFile error!!!", DEBUGTYPENAME);
        return std::nullopt;
    }
    size = static_cast<int>(text->size());
    return text;
}

// A request still in the queue has no engine operation yet and reads 0. mComplete is tested first
// because _loadLevel drops the operation when the scene is done, which would otherwise read as 0
// again.
float ResourceAsyncOperation::Progress() const {
    if (mComplete) return 1;
    return asyncOperation ? asyncOperation->progress() : 0;
}

// ---------------------------------------------------------------- ResourcesManager

ResourcesManager::ResourcesManager(const ResourcesManager& o)
    : Vantrel::OrlinSingleton<ResourcesManager>(o), UsedAssetBundle(o.UsedAssetBundle) {}

// Setting mInit is what lets Update start queued scenes. The indexes may already have been read by
// an earlier load, in which case ReadIndexes returns at once.
void ResourcesManager::Init() {
    if (mInit) return;
    ReadIndexes();
    mInit = true;
}

// Runs its work once, whether Init or an early bundle load gets here first. The flag is set before
// the work, so a nested call returns instead of starting over.
void ResourcesManager::ReadIndexes() {
    if (mIndexesRead) return;
    mIndexesRead = true;
    // Downloaded files are found before the built-in ones.
    engine::Resources::AddOverlay(ResourceCommon::DownloadFolder());
    if (UsedAssetBundle) {
        mAssetInfoManager = std::make_unique<AssetInfoManager>();
        mAssetInfoManager->LoadAssetInfo();
        ArchiveManager::Instance().Init();
    }
}

// Keeps no cache: each call makes a new unit with no bundle and size 0. When nothing is found the
// unit is still returned, with a null asset, so callers must test the asset and not the unit.
std::shared_ptr<ResourceUnit> ResourcesManager::LoadBuiltIn(const std::string& path, ResourceType resourceType) {
    engine::AssetKind kind = KindFor(resourceType);
    if (kind == engine::AssetKind::Any) {
        // Any asset: the file's own kind (a clip, a template, a text).
        if (auto file = engine::Resources::ResolveFile(path, engine::AssetKind::Any))
            kind = engine::AssetKindForExtension(fs::path(*file).extension().string());
    }
    std::shared_ptr<engine::Asset> asset;
    // A kind that is still Any means the file was not resolved or its extension gave no definite
    // kind, so nothing is loaded.
    if (kind != engine::AssetKind::Any) asset = engine::Resources::Load(path, kind);
    return std::make_shared<ResourceUnit>(nullptr, 0, std::move(asset), std::string(), resourceType);
}

// Loads only the dependencies listed for this name, since _LoadImmediate does not follow theirs in
// turn. The units are not returned but stay in mLoadedResourceUnit. One that fails is logged there
// and the rest still load.
void ResourcesManager::LoadDependencies(const std::string& name, ResourceType resourceType) {
    if (!mAssetInfoManager) return;
    const AssetInfo* info = mAssetInfoManager->GetAssetInfo(name);
    if (!info) return;
    // Copied: loading may not touch the index, but the record is only borrowed.
    std::vector<int> deps = info->mDependencys;
    for (int index : deps) {
        const AssetInfo* dep = mAssetInfoManager->GetAssetInfo(index);
        if (!dep) continue;
        _LoadImmediate(dep->mName, resourceType);
    }
}

// archiveName is ignored: "UI/Login" is always looked up as "Resources/UI/Login" in the
// "Resources" archive. A path the index does not know gives a unit without an asset, not a null
// pointer.
std::shared_ptr<ResourceUnit> ResourcesManager::loadImmediate(const std::string& filePathName, ResourceType resourceType,
                                                              const std::string& /*archiveName*/) {
    if (!UsedAssetBundle) return LoadBuiltIn(filePathName, resourceType);
    // An asset asked for before Init (a table read at start-up) still finds its bundle.
    ReadIndexes();
    auto name = ArchiveManager::Instance().getPath("Resources", "Resources/" + filePathName);
    if (!name) return std::make_shared<ResourceUnit>(nullptr, 0, nullptr, std::string(), resourceType);
    // Dependencies come first so that they are in memory when the asset's own bundle is opened.
    // They load as ASSET whatever type was asked for, because they need not be of the same kind.
    LoadDependencies(*name, ResourceType::ASSET);
    return _LoadImmediate(*name, resourceType);
}

// The name alone is the key, so the type given on the first successful load decides the unit later
// calls get.
std::shared_ptr<ResourceUnit> ResourcesManager::_LoadImmediate(const std::string& name, ResourceType resourceType) {
    if (auto it = mLoadedResourceUnit.find(name); it != mLoadedResourceUnit.end()) return it->second;
    int size = 0;
    auto bytes = ResourceCommon::getAssetBundleFileBytes(name, size);
    std::shared_ptr<engine::AssetBundle> bundle;
    if (bytes) bundle = engine::AssetBundle::LoadFromMemory(std::move(*bytes), ResourceCommon::BundleFilePath(name));
    if (!bundle) {
        DebugEx::LogError("create assetbundle " + name + "in _LoadImmediate failed", ResourceCommon::DEBUGTYPENAME);
        // Not cached: the file may arrive later (a download).
        return std::make_shared<ResourceUnit>(nullptr, 0, nullptr, name, resourceType);
    }
    auto asset = bundle->LoadAsset(name, KindFor(resourceType));
    // A bundle that opens but lacks the asset is still cached, so later calls get the same unit
    // with a null asset and do not read the file again.
    if (!asset) DebugEx::LogError("load assetbundle " + name + "in _LoadImmediate failed", ResourceCommon::DEBUGTYPENAME);
    auto unit = std::make_shared<ResourceUnit>(bundle, size, std::move(asset), name, resourceType);
    mLoadedResourceUnit.emplace(name, unit);
    return unit;
}

// Only queues the scene; loading starts from a later Update. The returned operation is shared with
// the request, so the caller can follow its progress. Null means that the name is already among
// the loaded units: nothing was queued and handle will not be called.
std::shared_ptr<ResourceAsyncOperation> ResourcesManager::loadLevel(const std::string& fileName,
                                                                    HandleFinishLoadLevel handle,
                                                                    const std::string& archiveName) {
    std::string name = fileName;
    if (UsedAssetBundle) {
        ReadIndexes();
        // A scene the index does not know is loaded by its path from the built-in scenes.
        if (auto mapped = ArchiveManager::Instance().getPath(archiveName, fileName)) name = *mapped;
        if (mLoadedResourceUnit.count(name)) {
            DebugEx::LogError("why you load same level twice, maybe you have not unload last time!!!",
                              ResourceCommon::DEBUGTYPENAME);
            return nullptr;
        }
    }
    auto op = std::make_shared<ResourceAsyncOperation>();
    Request r;
    r.mFileName = name;
    r.mResourceType = ResourceType::LEVEL;
    r.mHandleLevel = std::move(handle);
    r.mRequestType = RequestType::LOADLEVEL;
    r.mResourceAsyncOperation = op;
    mAllRequests.push_back(std::move(r));
    return op;
}

// mCurrentRequest doubles as the busy mark: while it is set no other scene starts, so scenes load
// one by one in the order they were asked for.
void ResourcesManager::Update() {
    if (!mInit || mCurrentRequest || mAllRequests.empty()) return;
    mCurrentRequest = std::move(mAllRequests.front());
    mAllRequests.pop_front();
    StartCoroutine(_loadLevel(*mCurrentRequest));
}

// Takes the request by value: handleResponse clears mCurrentRequest before this coroutine has
// finished with the operation and the callback, so a reference would dangle.
engine::Routine ResourcesManager::_loadLevel(Request request) {
    std::string sceneName;
    std::shared_ptr<engine::AssetBundle> loadingBundle;
    if (!UsedAssetBundle) {
        sceneName = ResourceCommon::getResourceName(request.mFileName);
    } else {
        LoadDependencies(request.mFileName, ResourceType::LEVEL);
        int size = 0;
        std::shared_ptr<engine::AssetBundle> bundle;
        if (auto bytes = ResourceCommon::getAssetBundleFileBytes(request.mFileName, size))
            bundle = engine::AssetBundle::LoadFromMemory(std::move(*bytes),
                                                         ResourceCommon::BundleFilePath(request.mFileName));
        // Not fatal: the scene is still asked for by name below.
        if (!bundle)
            DebugEx::LogError("create scene assetbundle " + request.mFileName + "in _LoadImmediate failed",
                              ResourceCommon::DEBUGTYPENAME);
        // Held here, not in mSceneBundle, because the scene being left still needs its own bundle
        // until the load is done.
        loadingBundle = std::move(bundle);
        sceneName = ResourceCommon::getResourceName(request.mFileName);
        // Scene names carry no extension: "Scenes/Town.unity" becomes "Town.unity" and then
        // "Town".
        if (auto dot = sceneName.find_last_of('.'); dot != std::string::npos) sceneName.erase(dot);
    }
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    request.mResourceAsyncOperation->asyncOperation = op;
    // A named awaiter: GCC 12 destroys temporaries of a co_await expression twice.
    engine::WaitUntil loaded([op] { return op->isDone(); });
    co_await loaded;
    // The scene before is gone: so is what its bundle held.
    if (UsedAssetBundle) mSceneBundle = std::move(loadingBundle);
    handleResponse();
    request.mResourceAsyncOperation->asyncOperation.reset();
    request.mResourceAsyncOperation->mComplete = true;
    // Called last, when the operation already reads complete and the slot is free, so the callback
    // may queue another scene with loadLevel.
    if (request.mHandleLevel) request.mHandleLevel();
}

// Frees the slot Update waits for. Without this call at the end of a load, no further scene would
// start.
void ResourcesManager::handleResponse() { mCurrentRequest.reset(); }

// Looks on disk and then among the built-in files, like getAssetBundleFileBytes, but a disk file
// that cannot be opened falls through to the built-in copy. The caller owns the stream, and gets
// null after a log line when neither exists.
std::unique_ptr<std::istream> ResourcesManager::Open(std::string_view path) {
    std::string file = ResourceCommon::BundleFilePath(path);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) {
        auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
        if (*in) return in;
    }
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        DebugEx::LogError("can not find : " + std::string(path) + " in OpenText", ResourceCommon::DEBUGTYPENAME);
        return nullptr;
    }
    return std::make_unique<std::istringstream>(std::move(*text));
}

std::optional<std::string> ResourcesManager::OpenText(std::string_view path) {
    auto in = Open(path);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in->rdbuf();
    // The input is tested, not out: an empty file inserts no characters, which sets the fail bit
    // on out, yet it should give an empty string and not nullopt.
    if (in->bad()) return std::nullopt;
    return std::move(out).str();
}

// ---------------------------------------------------------------- scene helpers

void EnviromentSetting::Start() {
    // These settings are global, so the component that starts last wins. fogMode is cast without a
    // range check and must hold a valid FogMode number.
    engine::RenderSettings::fog = isFogOn;
    engine::RenderSettings::fogColor = fogColor;
    engine::RenderSettings::fogMode = static_cast<engine::FogMode>(fogMode);
    engine::RenderSettings::fogDensity = fogDensity;
    engine::RenderSettings::fogStartDistance = linearFogStart;
    engine::RenderSettings::fogEndDistance = linearFogEnd;
    engine::RenderSettings::ambientLight = ambientLight;
    engine::RenderSettings::skybox = skyboxMaterial;
    engine::RenderSettings::haloStrength = haloStrength;
    engine::RenderSettings::flareStrength = flareStrength;
    engine::RenderSettings::flareFadeSpeed = flareFadeSpeed;
}

// The reverse of Start, field for field. A setting added to one must be added to the other and to
// the registration below, or it is lost on the way.
void EnviromentSetting::setValueByRenderSetting() {
    isFogOn = engine::RenderSettings::fog;
    fogColor = engine::RenderSettings::fogColor;
    fogMode = static_cast<int>(engine::RenderSettings::fogMode);
    fogDensity = engine::RenderSettings::fogDensity;
    linearFogStart = engine::RenderSettings::fogStartDistance;
    linearFogEnd = engine::RenderSettings::fogEndDistance;
    ambientLight = engine::RenderSettings::ambientLight;
    skyboxMaterial = engine::RenderSettings::skybox;
    haloStrength = engine::RenderSettings::haloStrength;
    flareStrength = engine::RenderSettings::flareStrength;
    flareFadeSpeed = engine::RenderSettings::flareFadeSpeed;
}

// Overwrites the renderer's lightmap values when the component starts. An object without a
// MeshRenderer is left as it is.
void LightmapHelper::Start() {
    if (auto* r = GetComponent<engine::MeshRenderer>()) {
        r->lightmapIndex = lightmapIndex;
        r->lightmapScaleOffset = engine::Vector4{x, y, z, w};
    }
}

// Each Prop ties a scene value's name to a field, so renaming the string cuts off scenes that
// already store it, while renaming the field alone does not.
void RegisterResourceComponents() {
    using engine::ComponentRegistry;
    engine::RegisterAudioComponents();
    engine::InstallUiSoundPlayer();
    ComponentRegistry::Add<ResourcesManager>().Prop("UsedAssetBundle", &ResourcesManager::UsedAssetBundle);
    RegisterResourceUpdateManager();
    ComponentRegistry::Add<EnviromentSetting>()
        .Prop("isFogOn", &EnviromentSetting::isFogOn)
        .Prop("fogColor", &EnviromentSetting::fogColor)
        .Prop("fogMode", &EnviromentSetting::fogMode)
        .Prop("fogDensity", &EnviromentSetting::fogDensity)
        .Prop("linearFogStart", &EnviromentSetting::linearFogStart)
        .Prop("linearFogEnd", &EnviromentSetting::linearFogEnd)
        .Prop("ambientLight", &EnviromentSetting::ambientLight)
        .Prop("skyboxMaterial", &EnviromentSetting::skyboxMaterial)
        .Prop("haloStrength", &EnviromentSetting::haloStrength)
        .Prop("flareStrength", &EnviromentSetting::flareStrength)
        .Prop("flareFadeSpeed", &EnviromentSetting::flareFadeSpeed);
    ComponentRegistry::Add<LightmapHelper>()
        .Prop("lightmapIndex", &LightmapHelper::lightmapIndex)
        .Prop("x", &LightmapHelper::x)
        .Prop("y", &LightmapHelper::y)
        .Prop("z", &LightmapHelper::z)
        .Prop("w", &LightmapHelper::w);
}

}  // namespace Vantrel::Resource

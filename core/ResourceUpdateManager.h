#pragma once
// The component of the first scene. When it starts it initialises the asset loader and queues
// the login scene. It also holds the version check and resource download flow, entered
// through UpdateSDKFinished (or at start when UpdateOnStart is set on the component):
//   1. fetch the version list "version.xml" and take the entry of this application;
//   2. same version: done; a new package: show the package tip; new resources: compare the
//      remote file list "Version.bytes" with the local one and download every changed file,
//      one at a time in the remote list's order, into the download folder, where the loader
//      finds it before the built-in copy; the local file list is replaced after the last file.
// A failed file download is retried after a connection probe, at most 5 times per address;
// a probe that gets no "true" for 10 s, or too many failures, stops the whole flow. A file is
// written to a temporary name and renamed over the old one, so a failed or short download
// never replaces a good file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/OrlinSingleton.h"
#include "engine/Http.h"

namespace Vantrel::Resource {

// The application's entry of the remote version list.
struct VersionFile {
    std::string version;
    bool forceUpdate = false;  // read, not used
    std::string type;          // "package" or "resource"
    int size = 0;              // bytes of the new package
    std::string date;          // never filled
    std::string updateAddress;
};

// A file list: path -> MD5 text and path -> byte size, in the list's order.
struct VersionResourceFile {
    std::string mNumber;
    bool mBig = false;
    Dictionary<std::string, std::string> mPathMD5;
    Dictionary<std::string, int> mSize;
};

class ResourceUpdateManager : public Vantrel::OrlinSingleton<ResourceUpdateManager> {
    ENGINE_COMPONENT(ResourceUpdateManager)
public:
    ResourceUpdateManager() = default;
    ResourceUpdateManager(const ResourceUpdateManager& o);

    // Sets the distribution channel's login bridge up for no channel when the updater wakes.
    // The bridge belongs to the network layer, above this one, which fills this in.
    static inline void (*setUpChannelBridge)() = nullptr;

    // --- scene values (the settings of the same names, when stored, win) ---
    // Selects this application's entry of the version list ("AppIdentifier").
    std::string AppIdentifier = "com.vantrel.client";
    // Address of "version.xml" ("VersionListAddress"); empty: the download base + "/version.xml".
    std::string VersionListAddress;
    // Runs the flow when the component starts instead of going straight on.
    bool UpdateOnStart = false;
    // Child paths (under this component's object) of the package tip and the progress parts.
    std::string UpdateTipPath = "UpdateTip";
    std::string ProcessBarLabel2Path = "ProcessBar/Lable2";
    std::string ProcessBarBG2Path = "ProcessBar/BG2";

    // --- the flow's state ---
    std::string mCurVersion;
    std::string mCurIdentifier;
    VersionFile mVersionFile;
    VersionResourceFile mLocalPathMD5;
    VersionResourceFile mServerPathMD5;
    std::vector<std::string> mUpdateAssets;
    std::vector<int> mUpdateAssetsSize;
    bool mComplete = false;
    std::string mCurrentDownLoadAsset;
    int mCurrentDownLoadAssetFailedTimes = 0;
    int mMaxRepeatDownLoadTimes = 5;
    bool mForceTermination = false;
    bool mNetworkConnections = false;
    bool mNeedCheckNetWorkConnections = false;
    float mCheckNetWorkConnectionsMaxTimes = 10;
    engine::Ref<engine::GameObject> mUpdateTipObj;
    engine::Ref<engine::GameObject> mProcessBar_Lable2;
    engine::Ref<engine::GameObject> mProcessBar_BG2;
    // The text the package tip shows ("1K").
    std::string mUpdateTipText;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Initialises the loader and queues the login scene (once per run).
    void OnUpdateComplete();
    // Enters the version check and download flow.
    void UpdateSDKFinished();
    // The package tip's buttons.
    void ConfirmUpdate(int ie, bool isPress);
    void CancelUpdate(int ie, bool isPress);

    // Writes `data` as the whole new content of the download folder's file `file` (a
    // temporary file renamed over it). False, after a log line, when `file` is not a plain
    // relative path or the write fails.
    bool ReplaceLocalRes(const std::string& file, const std::string& data);
    // Appends to mUpdateAssets every remote path the local list lacks or lists with another
    // MD5 text; true when there is one.
    bool needUpdate(const VersionResourceFile& local, const VersionResourceFile& server);
    // Parses a file list; false (after a log line) when it is not well-formed.
    bool parseResourceVersionFile(std::string_view text, VersionResourceFile& out);
    // Finds this application's entry; false when there is none.
    bool parseVersionFile(std::string_view text);
    // Blanks become "%20" and "#" becomes "%23".
    static std::string checkUrl(std::string_view url);
    // A path a file list may name: relative, "/"-separated, without "." or ".." segments.
    static bool IsSafeRelativePath(std::string_view path);

private:
    using Finish = std::function<void(const engine::HttpRequest&)>;
    void updateVersion();
    void OnVersionList(const std::string& text);
    void showUpdateTipUI();
    void updateResource();
    void downLoadAssets();
    engine::Routine downLoadCheckVersion(std::string url, Finish finishFun);
    engine::Routine downLoad(std::string url, Finish finishFun, int expectedSize);
    engine::Routine checkNetworkConnections();

    bool mLoginQueued = false;
    bool mFilesWritten = false;
};

// Registers the component and its scene values.
void RegisterResourceUpdateManager();

}  // namespace Vantrel::Resource

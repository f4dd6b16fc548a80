#pragma once
// The component of the first scene. When it starts it initialises the asset loader and queues
// the login scene. It also holds the version check and resource download flow, entered
// through UpdateSDKFinished (or at start when UpdateOnStart is set on the component):
//   1. fetch the version list "version.xml" and take the entry of this application;
//   2. same version: done; a new package: show the package tip, whose buttons fetch the
//      package into the data folder or go on without it; new resources: compare the remote
//      file list "Version.bytes" with the local one and download every changed file, one at
//      a time in the remote list's order, into the download folder, where the loader finds it
//      before the built-in copy; the local file list is replaced after the last file.
// A failed file download is retried after a connection probe, at most 5 times per address;
// a probe that gets no "true" for 10 s, or too many failures, stops the whole flow. A file is
// written to a temporary name and renamed over the old one, so a failed or short download
// never replaces a good file.
// Every way the flow can stop short (no version list, no usable entry, an unknown kind of
// update, a package without an address, a download that keeps failing, a server that cannot
// be reached) logs one line saying why and goes on to the login scene with the resources at
// hand: a failed update never keeps the player on the first scene.
//
// The first scene's update screen (the progress display and the package tip) is found by
// the paths set on the component, each from a top-level object of the scene; without them
// the flow runs without a screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/OrlinSingleton.h"
#include "engine/Http.h"

namespace engine::ui {
class Button;
}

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
    // Paths of the update screen's parts ("LaunchUpdate/UpdateTip": a top-level object, then
    // child names): the package tip, the progress display's label and background, and the
    // tip's two buttons.
    std::string UpdateTipPath;
    std::string ProcessBarLabel2Path;
    std::string ProcessBarBG2Path;
    std::string ConfirmButtonPath;
    std::string CancelButtonPath;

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
    engine::Ref<engine::ui::Button> mConfirmButtonPress;
    engine::Ref<engine::ui::Button> mCancelmButtonPress;
    // The text the package tip shows ("1K").
    std::string mUpdateTipText;
    // Where the confirmed package was saved; empty before.
    std::string mSavedPackage;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Initialises the loader and queues the login scene (once per run).
    void OnUpdateComplete();
    // Enters the version check and download flow.
    void UpdateSDKFinished();
    // The package tip's buttons. Confirming fetches the new package from the version list's
    // address into the data folder's "packages" folder (for the player to install), then goes
    // on to the login scene; cancelling goes on at once.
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
    // The file name a package address gives: its last path segment when that is a plain
    // name (letters, digits, ".", "-", "_", not starting with "."), else "package".
    static std::string PackageFileName(std::string_view address);

private:
    using Finish = std::function<void(const engine::HttpRequest&)>;
    void FindScreen();
    void ShowProgress(bool shown);
    // Logs why the flow stopped and goes on to the login scene.
    void EndFlow(const std::string& why);
    void SavePackage(const std::string& data);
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
    bool mScreenFound = false;
    // The flow has started and not yet ended.
    bool mFlowRunning = false;
    bool mTipShown = false;
    // Why mForceTermination was set.
    std::string mStopReason;
};

// Registers the component and its scene values.
void RegisterResourceUpdateManager();

}  // namespace Vantrel::Resource

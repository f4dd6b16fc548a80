/*
 * Runs the start-up update and then queues the login scene. Start leads to updateVersion, and
 * OnVersionList picks the branch: nothing to do, a package the player must confirm, or resource
 * files fetched one after another. Downloads are coroutines that report back through callbacks. A
 * failure inside them mostly just sets mForceTermination or mNetworkConnections, which Update
 * turns into EndFlow. Success and failure meet in OnUpdateComplete, so the game goes on to login
 * either way.
 */
#include "core/ResourceUpdateManager.h"

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/DebugEx.h"
#include "core/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vantrel::Resource {

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionList = "version.xml";
// Fetched from the server under this name and saved under it as well; the local copy is read back
// as "Version".
constexpr const char* kFileList = "Version.bytes";
constexpr const char* kProbe = "checkNetworkConnections.bytes";

// Case and surrounding blanks do not matter, so " True" counts. Anything else is false, including
// "1" and the empty text of a missing attribute.
bool ParseBool(std::string_view s) { return engine::text::ToLowerAscii(engine::text::Trim(s)) == "true"; }

// Searches depth first and returns the first match; t itself is not tested.
engine::GameObject* FindDescendant(engine::Transform* t, std::string_view name) {
    for (engine::Transform* c : t->children()) {
        if (c->gameObject()->name() == name) return c->gameObject();
        if (engine::GameObject* found = FindDescendant(c, name)) return found;
    }
    return nullptr;
}

// "Root/Child/..." from a top-level object of the loaded scenes, hidden objects included.
engine::GameObject* FindInScene(std::string_view path) {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    // "UI/Tip/Label" splits into the root name "UI" and the rest "Tip/Label". Without a slash the
    // whole path is the root name and the rest is empty.
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (engine::GameObject* root : engine::Runtime::Get().RootObjects()) {
        if (root->isDestroying() || root->name() != first) continue;
        engine::Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
        // When the rest is not found under this root, the search goes on, as another root may have
        // the same name.
        if (t) return t->gameObject();
    }
    return nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Writes `data` as the whole content of `target` through a temporary file renamed over it,
// so an interrupted write never leaves a half-written file in its place.
bool WriteWholeFile(const std::string& target, const std::string& data) {
    std::error_code ec;
    // The result is not looked at here: if the folder is missing, opening the temporary file fails
    // and is reported below.
    fs::create_directories(ResourceCommon::getPath(target), ec);
    std::string temp = target + ".part";
    {
        // The enclosing block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Pushes buffered data out before the check, so that a full disk is noticed here; an error
        // while the destructor closes the stream would be lost.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            engine::Log::Error("Cannot write " + target);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        engine::Log::Error("Cannot write " + target);
        return false;
    }
    return true;
}

// Looks at the scheme alone, in any letter case.
bool IsWebAddress(std::string_view address) {
    const std::string lower = engine::text::ToLowerAscii(address);
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

// Copies the configured fields only. The state of a running flow, the screen objects and the
// download counters are left to their own initialisers, so a copy does not take over a flow in
// progress.
ResourceUpdateManager::ResourceUpdateManager(const ResourceUpdateManager& o)
    : Vantrel::OrlinSingleton<ResourceUpdateManager>(o),
      AppIdentifier(o.AppIdentifier),
      VersionListAddress(o.VersionListAddress),
      UpdateOnStart(o.UpdateOnStart),
      UpdateTipPath(o.UpdateTipPath),
      ProcessBarLabel2Path(o.ProcessBarLabel2Path),
      ProcessBarBG2Path(o.ProcessBarBG2Path),
      ConfirmButtonPath(o.ConfirmButtonPath),
      CancelButtonPath(o.CancelButtonPath) {}

void ResourceUpdateManager::Awake() {
    OrlinSingleton<ResourceUpdateManager>::Awake();
    // This build ships without a channel: the bridge is set up for none.
    if (setUpChannelBridge) setUpChannelBridge();
}

void ResourceUpdateManager::FindScreen() {
    // The screen is a sibling of this object in the first scene, so it is looked up once the
    // whole scene exists, not at creation.
    if (mScreenFound) return;
    // Set before the lookups, so they run once even if something is not found. Start and
    // updateVersion both call this, and a second pass would add the click handlers twice.
    mScreenFound = true;
    mUpdateTipObj = FindInScene(UpdateTipPath);
    mProcessBar_Lable2 = FindInScene(ProcessBarLabel2Path);
    mProcessBar_BG2 = FindInScene(ProcessBarBG2Path);
    auto button = [](const std::string& path) -> engine::ui::Button* {
        engine::GameObject* go = FindInScene(path);
        return go ? go->GetComponent<engine::ui::Button>() : nullptr;
    };
    mConfirmButtonPress = button(ConfirmButtonPath);
    mCancelmButtonPress = button(CancelButtonPath);
    // The buttons live with the first scene, this component beyond it: a click reaches it
    // only while it exists.
    engine::Ref<ResourceUpdateManager> self(this);
    if (engine::ui::Button* b = mConfirmButtonPress.get())
        b->onClick.Add([self](engine::ui::Button*) {
            if (ResourceUpdateManager* u = self.get()) u->ConfirmUpdate(0, true);
        });
    if (engine::ui::Button* b = mCancelmButtonPress.get())
        b->onClick.Add([self](engine::ui::Button*) {
            if (ResourceUpdateManager* u = self.get()) u->CancelUpdate(0, true);
        });
}

void ResourceUpdateManager::ShowProgress(bool shown) {
    SetShown(mProcessBar_BG2, shown);
    SetShown(mProcessBar_Lable2, shown);
}

// With UpdateOnStart off the update is skipped, but OnUpdateComplete still runs because it is what
// opens the login scene.
void ResourceUpdateManager::Start() {
    FindScreen();
    if (UpdateOnStart)
        UpdateSDKFinished();
    else
        OnUpdateComplete();
}

void ResourceUpdateManager::Update() {
    // Both flags are raised from within coroutines, and the flow is stopped here, outside them.
    // The flags may stay set for later frames; mFlowRunning, cleared by OnUpdateComplete, keeps
    // EndFlow from running again.
    if (mForceTermination || !mNetworkConnections) {
        StopAllCoroutines();
        if (mFlowRunning)
            EndFlow(mForceTermination ? mStopReason
                                      : "the download server did not answer the connection check for " +
                                            std::to_string(static_cast<int>(mCheckNetWorkConnectionsMaxTimes)) +
                                            " seconds");
    }
}

// A failure is logged and then finished the same way as a success, so a failed update does not
// keep the player from the login scene.
void ResourceUpdateManager::EndFlow(const std::string& why) {
    engine::Log::Warning("The update stopped: " + why + "; the game goes on with the resources it has");
    OnUpdateComplete();
}

void ResourceUpdateManager::OnUpdateComplete() {
    mFlowRunning = false;
    mTipShown = false;
    // The update is over: its screen goes at once, not only with the first scene.
    SetShown(mUpdateTipObj, false);
    ShowProgress(false);
    // Also true when the flow stopped halfway, so files replaced before the stop are picked up
    // too. This comes before the loader is initialised and asked for the login scene, which then
    // finds the new files.
    if (mFilesWritten) {
        // Downloaded files replace the built-in ones from now on.
        engine::Resources::Rescan();
        engine::Resources::ClearCache();
        mFilesWritten = false;
    }
    // This method can be reached more than once, for example by a cancel press after the flow has
    // ended; the login scene is queued only the first time.
    if (mLoginQueued) return;
    mLoginQueued = true;
    ResourcesManager& loader = ResourcesManager::Instance();
    loader.Init();
    loader.loadLevel("Scenes/Pvp_Login", nullptr, "Level");
}

void ResourceUpdateManager::UpdateSDKFinished() { updateVersion(); }

void ResourceUpdateManager::updateVersion() {
    FindScreen();
    mFlowRunning = true;
    ShowProgress(true);
    // Update stops all coroutines while this is false, so it has to be true before the first
    // download starts.
    mNetworkConnections = true;
    mCurVersion = "1.0.0";
    mCurIdentifier = engine::Settings::GetString("AppIdentifier", AppIdentifier);
    engine::Log::Debug("000...");
    // The address is taken from the setting first, then from the component's field, and if both
    // are empty from the default name on the resource server.
    std::string url = engine::Settings::GetString("VersionListAddress", VersionListAddress);
    if (url.empty()) url = ResourceCommon::getServerPath(kVersionList);
    StartCoroutine(downLoadCheckVersion(url, [this](const engine::HttpRequest& r) { OnVersionList(r.text()); }));
}

// Makes a single attempt: unlike downLoad it neither retries nor probes the connection, and an
// error ends the flow at once. The parameters are taken by value because the coroutine outlives
// the call that started it.
engine::Routine ResourceUpdateManager::downLoadCheckVersion(std::string url, Finish finishFun) {
    auto req = engine::HttpRequest::Get(url);
    engine::WaitUntil answered([req] { return req->isDone(); });  // named: see ResourcesManager::_loadLevel
    co_await answered;
    engine::Log::Debug("1111...");
    if (req->error().empty()) {
        finishFun(*req);
    } else {
        DebugEx::LogError(req->error(), ResourceCommon::DEBUGTYPENAME);
        EndFlow("the version list " + url + " could not be fetched (" + req->error() + ")");
    }
}

// Looks for the element named like mCurIdentifier and reads the first element inside it; further
// entries are ignored. The values go into a local record, so mVersionFile changes only when the
// whole entry was readable.
bool ResourceUpdateManager::parseVersionFile(std::string_view text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return false;
    for (pugi::xml_node app : doc.document_element().children()) {
        if (app.type() != pugi::node_element) continue;
        if (mCurIdentifier != app.attribute("name").value()) continue;
        pugi::xml_node entry = app.first_child();
        while (entry && entry.type() != pugi::node_element) entry = entry.next_sibling();
        // An application element without an entry is passed over, and a later one of the same name
        // may still match.
        if (!entry) continue;
        VersionFile v;
        // pugixml returns an empty string for a missing attribute, so none of these reads needs a
        // null check.
        v.version = entry.attribute("version").value();
        v.forceUpdate = ParseBool(entry.attribute("forceUpdate").value());
        v.type = entry.attribute("type").value();
        std::string_view size = entry.attribute("size").value();
        if (!size.empty()) {
            auto n = engine::text::ParseInt32(size);
            // The size may be left out, but one that is present and not a number rejects the list.
            if (!n) return false;
            v.size = *n;
        }
        v.updateAddress = app.attribute("updateAddress").value();
        mVersionFile = std::move(v);
        return true;
    }
    return false;
}

void ResourceUpdateManager::OnVersionList(const std::string& text) {
    engine::Log::Debug("12222...");
    if (!parseVersionFile(text)) {
        engine::Log::Info("update failed: the version list names no version");
        EndFlow("the version list has no readable entry for " + mCurIdentifier);
        return;
    }
    // Versions are compared as text for equality, not by order: with "1.0.0" here, a listed
    // "0.9.0" starts an update just as "1.1.0" does.
    if (mVersionFile.version == mCurVersion) {
        OnUpdateComplete();
    } else if (mVersionFile.type == "package") {
        if (mVersionFile.updateAddress.empty()) {
            EndFlow("the version list names a new package without an address");
            return;
        }
        // The flow stays open without a running download until the player confirms or cancels.
        ShowProgress(false);
        showUpdateTipUI();
    } else if (mVersionFile.type == "resource") {
        updateResource();
    } else {
        EndFlow("the version list's entry is neither a package nor resources");
    }
}

void ResourceUpdateManager::showUpdateTipUI() {
    // Integer division rounds down: 5000 bytes show as "4K" and 1000 bytes as "0K".
    mUpdateTipText = std::to_string(mVersionFile.size / 1024) + "K";
    // Set even when the tip object was not found, since ConfirmUpdate goes by this flag and not by
    // what is on the screen.
    mTipShown = true;
    if (!mUpdateTipObj) return;
    mUpdateTipObj->SetActive(true);
    if (engine::GameObject* tip = FindDescendant(mUpdateTipObj->transform(), "CenterTip3"))
        if (auto* label = tip->GetComponent<engine::ui::Label>()) label->setText(mUpdateTipText);
}

void ResourceUpdateManager::ConfirmUpdate(int, bool) {
    engine::Log::Error("confirm update");
    // Only an open tip has a package to fetch; a second press finds it closed.
    if (!mTipShown) return;
    mTipShown = false;
    SetShown(mUpdateTipObj, false);
    const std::string address = mVersionFile.updateAddress;
    if (!IsWebAddress(address)) {
        EndFlow("the new package's address is not an http or https address");
        return;
    }
    ShowProgress(true);
    // Stop flags left from earlier would make Update end the new download in the next frame.
    mForceTermination = false;
    mNetworkConnections = true;
    // Forgetting the last address makes the coming download count as a first attempt, even if the
    // same address was tried before.
    mCurrentDownLoadAsset.clear();
    mCurrentDownLoadAssetFailedTimes = 0;
    // A size of 0 or less means that the length is unknown; -1 turns off the length check in
    // downLoad.
    StartCoroutine(downLoad(address, [this](const engine::HttpRequest& r) { SavePackage(r.bytes()); },
                            mVersionFile.size > 0 ? mVersionFile.size : -1));
}

// The package is stored, not installed, and the flow completes with the resources already in use.
// mFilesWritten stays untouched because no game resource was replaced.
void ResourceUpdateManager::SavePackage(const std::string& data) {
    const std::string target =
        engine::Application::persistentDataPath() + "/packages/" + PackageFileName(mVersionFile.updateAddress);
    if (!WriteWholeFile(target, data)) {
        EndFlow("the new package could not be saved");
        return;
    }
    mSavedPackage = target;
    engine::Log::Info("The new package is saved as " + target + "; install it to update the game");
    OnUpdateComplete();
}

// Derives a local file name from the last part of the address's path. A path of
// /dl/app-1.2.apk?x=1 loses its query and gives "app-1.2.apk"; an address with only a host gives
// "package".
std::string ResourceUpdateManager::PackageFileName(std::string_view address) {
    std::string_view path = address.substr(0, address.find_first_of("?#"));
    // The path starts after the host; an address without one names no file.
    const auto scheme = path.find("://");
    const auto start = path.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    path = start == std::string_view::npos ? std::string_view{} : path.substr(start);
    // If there is no slash, rfind returns npos, and adding 1 wraps to 0, so the whole text is
    // taken.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The name becomes part of a file path, so it must be 1 to 128 characters of letters, digits,
    // dot, dash or underscore. Barring a leading dot also rules out "." and "..".
    bool plain = !name.empty() && name.size() <= 128 && name.front() != '.';
    for (char c : name)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '-' || c == '_');
    return plain ? std::string(name) : std::string("package");
}

// Declining takes the normal way out: OnUpdateComplete closes the tip and goes on to the login
// scene.
void ResourceUpdateManager::CancelUpdate(int, bool) { OnUpdateComplete(); }

// Puts all state of a resource update back to its start, then compares the local file list with
// the server's. The resets come before the first download, which already uses the stop flags and
// the retry counters.
void ResourceUpdateManager::updateResource() {
    mLocalPathMD5 = VersionResourceFile{};
    mServerPathMD5 = VersionResourceFile{};
    mUpdateAssets.clear();
    mUpdateAssetsSize.clear();
    mComplete = false;
    mForceTermination = false;
    mNetworkConnections = true;
    mNeedCheckNetWorkConnections = false;
    // Counted in seconds: checkNetworkConnections compares it with elapsed real time, not with a
    // number of tries.
    mCheckNetWorkConnectionsMaxTimes = 10;
    mCurrentDownLoadAsset.clear();
    mCurrentDownLoadAssetFailedTimes = 0;
    mMaxRepeatDownLoadTimes = 5;

    // A missing or unreadable local list means every remote file is new.
    if (auto local = ResourcesManager::OpenText("Version")) parseResourceVersionFile(*local, mLocalPathMD5);

    StartCoroutine(downLoad(ResourceCommon::getServerPath(kFileList),
                            [this](const engine::HttpRequest& r) {
                                if (!parseResourceVersionFile(r.text(), mServerPathMD5)) {
                                    // The reason is only stored here; Update reports it when it
                                    // sees the flag and ends the flow.
                                    mStopReason = std::string("the file list ") + kFileList + " is not readable";
                                    mForceTermination = true;
                                    return;
                                }
                                if (needUpdate(mLocalPathMD5, mServerPathMD5)) {
                                    engine::Log::Error("need update true");
                                    downLoadAssets();
                                } else {
                                    mComplete = true;
                                    OnUpdateComplete();
                                    engine::Log::Error("Complete update");
                                }
                            },
                            -1));
}

// Reads all or nothing: one entry without a numeric size rejects the list, and out is written only
// at the end, so it keeps its old content on failure. mPathMD5 and mSize always receive the same
// paths.
bool ResourceUpdateManager::parseResourceVersionFile(std::string_view text, VersionResourceFile& out) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    if (!r) {
        engine::Log::Error(std::string("The file list ") + kFileList + " is not well-formed XML: " + r.description());
        return false;
    }
    VersionResourceFile list;
    pugi::xml_node root = doc.document_element();
    list.mNumber = root.attribute("Number").value();
    list.mBig = ParseBool(root.attribute("Big").value());
    for (pugi::xml_node f : root.children()) {
        if (f.type() != pugi::node_element) continue;
        std::string path = f.attribute("fpath").value();
        auto size = engine::text::ParseInt32(f.attribute("size").value());
        if (!size) {
            engine::Log::Error(std::string("The file list ") + kFileList + " gives no size for '" + path + "'");
            return false;
        }
        if (list.mPathMD5.ContainsKey(path)) continue;  // the first entry of a path counts
        list.mPathMD5.Add(path, f.attribute("md5").value());
        list.mSize.Add(path, *size);
    }
    out = std::move(list);
    engine::Log::Error("paser version fil okk" + std::string(text));
    return true;
}

// A listed path is appended to a local folder, so it must stay below it. "ui/a.bytes" passes,
// while "/a", "ui/../a" and "c:a" are refused. needUpdate uses this to leave files out, and
// ReplaceLocalRes asks again before writing.
bool ResourceUpdateManager::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path)
        if (c == '\\' || c == ':' || c == '\0') return false;
    for (std::string_view seg : engine::text::SplitView(path, '/'))
        if (seg.empty() || seg == "." || seg == "..") return false;
    return true;
}

// Queues each server file whose md5 text differs from the local one or that has no local entry.
// Files known only to the local list are neither fetched nor removed.
bool ResourceUpdateManager::needUpdate(const VersionResourceFile& local, const VersionResourceFile& server) {
    // Marks where this call's entries begin, so that the result tells whether it added any.
    std::size_t first = mUpdateAssets.size();
    for (auto [path, md5] : server.mPathMD5) {
        const std::string* mine = local.mPathMD5.Find(path);
        if (mine && *mine == md5) continue;
        if (!IsSafeRelativePath(path)) {
            engine::Log::Error("The file list names the unsafe path '" + path + "'; it is not downloaded");
            continue;
        }
        mUpdateAssets.push_back(path);
        const int* size = server.mSize.Find(path);
        // mUpdateAssetsSize runs parallel to mUpdateAssets: index i of both describes one file, so
        // they must be filled and erased together.
        mUpdateAssetsSize.push_back(size ? *size : -1);
    }
    for (std::size_t i = first; i < mUpdateAssets.size(); ++i) engine::Log::Error("need update" + mUpdateAssets[i]);
    return mUpdateAssets.size() > first;
}

// Takes one file from the front of the queue and starts its download; the callback writes the file
// and calls this method again. Downloads therefore run one at a time, which the single retry
// counter in downLoad relies on.
void ResourceUpdateManager::downLoadAssets() {
    if (!mUpdateAssets.empty()) {
        std::string path = mUpdateAssets.front();
        int size = mUpdateAssetsSize.front();
        mUpdateAssets.erase(mUpdateAssets.begin());
        mUpdateAssetsSize.erase(mUpdateAssetsSize.begin());
        StartCoroutine(downLoad(ResourceCommon::getServerPath(path),
                                [this, path](const engine::HttpRequest& r) {
                                    if (!ReplaceLocalRes(path, r.bytes())) {
                                        mStopReason = "the downloaded file " + path + " could not be written";
                                        mForceTermination = true;
                                        return;
                                    }
                                    downLoadAssets();
                                },
                                size));
        return;
    }
    // The file list is saved last on purpose. The next start compares against it, so if it were
    // written earlier, an interrupted update would make files that were never fetched look
    // current.
    StartCoroutine(downLoad(ResourceCommon::getServerPath(kFileList),
                            [this](const engine::HttpRequest& r) {
                                if (!ReplaceLocalRes(kFileList, r.bytes())) {
                                    mStopReason = std::string("the downloaded file ") + kFileList + " could not be written";
                                    mForceTermination = true;
                                    return;
                                }
                                OnUpdateComplete();
                                mComplete = true;
                            },
                            -1));
}

// Escapes only blanks and '#', which would otherwise start a fragment and cut the path short: "a
// b#1" becomes "a%20b%231". Existing percent signs are left alone, so escaped input is not escaped
// twice.
std::string ResourceUpdateManager::checkUrl(std::string_view url) {
    return engine::text::ReplaceAll(engine::text::ReplaceAll(url, " ", "%20"), "#", "%23");
}

// Fetches one address and passes the answer to finishFun; on an error it waits for the connection
// probe and starts itself again. The parameters are copies because the coroutine runs on after its
// caller has returned. A negative expectedSize means no length check, while 0 demands an empty
// body.
engine::Routine ResourceUpdateManager::downLoad(std::string url, Finish finishFun, int expectedSize) {
    // The same address twice in a row is taken as a retry; a different one resets the count.
    if (url == mCurrentDownLoadAsset) {
        ++mCurrentDownLoadAssetFailedTimes;
    } else {
        mCurrentDownLoadAsset = url;
        mCurrentDownLoadAssetFailedTimes = 0;
    }
    // With a limit of 5, the first try counts 0 and the retries 1 to 5, so six requests go out.
    // The next call counts 6 and stops before sending.
    if (mCurrentDownLoadAssetFailedTimes > mMaxRepeatDownLoadTimes) {
        mStopReason = url + " failed to download " + std::to_string(mCurrentDownLoadAssetFailedTimes) + " times";
        mForceTermination = true;
        co_return;
    }
    auto req = engine::HttpRequest::Get(checkUrl(url));
    engine::WaitUntil answered([req] { return req->isDone(); });  // named: see ResourcesManager::_loadLevel
    co_await answered;
    std::string error = req->error();
    // A body cut short without the transport noticing is a failed download too.
    if (error.empty() && expectedSize >= 0 && req->bytes().size() != static_cast<std::size_t>(expectedSize))
        error = "received " + std::to_string(req->bytes().size()) + " bytes of " + std::to_string(expectedSize);
    if (error.empty()) {
        finishFun(*req);
        co_return;
    }
    DebugEx::LogError(error, ResourceCommon::DEBUGTYPENAME);
    // Lets go of the failed request before the probe, which may take many seconds.
    req.reset();
    engine::Routine probe = checkNetworkConnections();
    co_await probe;
    // The retry is a new coroutine, so it passes through the counting at the top again, and this
    // one ends.
    StartCoroutine(downLoad(url, finishFun, expectedSize));
}

// Asks for the probe file until its text is exactly "true"; a successful answer with other
// content, such as a login page of a public network, does not count. There is no exit for the
// timeout here: the loop clears mNetworkConnections, and Update then stops all coroutines.
engine::Routine ResourceUpdateManager::checkNetworkConnections() {
    mNeedCheckNetWorkConnections = true;
    std::string url = ResourceCommon::getServerPath(kProbe);
    // Real time, so that a paused or slowed game clock does not stretch the limit.
    double start = engine::Time::realtimeSinceStartupAsDouble();
    while (true) {
        auto req = engine::HttpRequest::Get(checkUrl(url));
        engine::WaitUntil answered([req] { return req->isDone(); });  // named: see ResourcesManager::_loadLevel
        co_await answered;
        if (req->succeeded() && req->text() == "true") {
            mNeedCheckNetWorkConnections = false;
            co_return;
        }
        req.reset();
        // Checked after each answer, so the time a request spends waiting counts, but is noticed
        // only when that request ends.
        if (engine::Time::realtimeSinceStartupAsDouble() - start > mCheckNetWorkConnectionsMaxTimes)
            mNetworkConnections = false;
        // A request that fails at once must not turn this into a loop inside one frame.
        engine::WaitForNextFrame nextFrame;
        co_await nextFrame;
    }
}

bool ResourceUpdateManager::ReplaceLocalRes(const std::string& file, const std::string& data) {
    if (!IsSafeRelativePath(file)) {
        engine::Log::Error("Refused to write the unsafe path '" + file + "'");
        return false;
    }
    std::string target;
    if (engine::Application::isMobilePlatform()) {
        // On mobile the file goes to the persistent data folder; elsewhere it goes into the asset
        // bundle folder, whose path is joined without adding a slash.
        target = engine::Application::persistentDataPath() + "/" + file;
    } else {
        target = ResourceCommon::assetbundleFilePath() + file;
        engine::Log::Error("Replace" + target);
    }
    if (!WriteWholeFile(target, data)) return false;
    // Tells OnUpdateComplete to rescan the resources and clear their cache.
    mFilesWritten = true;
    return true;
}

// Registers the same eight fields that the copy constructor copies; a new configurable field has
// to be added in both places, or copies lose its value.
void RegisterResourceUpdateManager() {
    engine::ComponentRegistry::Add<ResourceUpdateManager>()
        .Prop("AppIdentifier", &ResourceUpdateManager::AppIdentifier)
        .Prop("VersionListAddress", &ResourceUpdateManager::VersionListAddress)
        .Prop("UpdateOnStart", &ResourceUpdateManager::UpdateOnStart)
        .Prop("UpdateTipPath", &ResourceUpdateManager::UpdateTipPath)
        .Prop("ProcessBarLabel2Path", &ResourceUpdateManager::ProcessBarLabel2Path)
        .Prop("ProcessBarBG2Path", &ResourceUpdateManager::ProcessBarBG2Path)
        .Prop("ConfirmButtonPath", &ResourceUpdateManager::ConfirmButtonPath)
        .Prop("CancelButtonPath", &ResourceUpdateManager::CancelButtonPath);
}

}  // namespace Vantrel::Resource

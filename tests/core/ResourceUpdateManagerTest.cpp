/*
 * Runs the resource updater against a local HTTP server and checks which files it asks for, what
 * it writes under the persistent data folder and whether the client goes on to the login scene. A
 * test puts bodies in a map that the server's handlers read, creates the updater, and steps engine
 * frames until a condition holds or a real-time deadline passes. It then compares the recorded
 * request paths, the log lines and the files on disk. The map and the request list are shared
 * between the server and the test thread under one mutex. Tests that run several flows reset the
 * engine between them, so that no state is carried over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/ResourceUpdateManager.h"
#include "core/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "testkit/EngineFixture.h"
#include "testkit/HttpServer.h"
#include "testkit/LogCapture.h"

using namespace Vantrel::Resource;
namespace fs = std::filesystem;

namespace {

// The address is only read unless a test confirms a package.
std::string VersionList(const std::string& version, const std::string& type,
                        const std::string& address = "http://127.0.0.1:9/app", const std::string& size = "2047") {
    // The values go into single-quoted attributes unescaped, so an apostrophe, an ampersand or a
    // "<" in one of them would make the list unreadable. With the defaults only the version and
    // the type differ between most callers.
    return "<VersionList><App name='com.vantrel.client' updateAddress='" + address + "'><Entry version='" + version +
           "' forceUpdate='False' type='" + type + "' size='" + size + "'/></App></VersionList>";
}

// Builds the file list from path, MD5 text and size. The Number attribute stays 2 whether a test
// lists one file or four, so no test may depend on it matching. The MD5 texts are mere labels, to
// be compared with those of another list.
std::string FileList(const std::vector<std::tuple<std::string, std::string, int>>& files) {
    std::string s = "<Files Number='2' Big='TRUE'>";
    for (const auto& [path, md5, size] : files)
        s += "<F fpath='" + path + "' md5='" + md5 + "' size='" + std::to_string(size) + "'/>";
    return s + "</Files>";
}

// Gives each test its own server, a temporary data folder as the persistent path, and a login
// scene for the flow to end in.
class ResourceUpdateManagerTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::setPersistentDataPath(data_.str());
        // The flow ends by queueing this scene, so without it the tests that wait for Pvp_Login to
        // become active would run into their deadline.
        WriteResource("Scenes/Pvp_Login.scene", "<Scene/>");
        auto& s = http_.server();
        // Recorded before the answer goes out, so a finished request is always on the list.
        s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            // Handlers run on the server's own threads while the test thread reads the list, so
            // both sides take the lock.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(req.path);
            // Unhandled lets normal routing go on to the handlers below; this step only records.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Registered before the catch-all pattern, because httplib takes the first handler that
        // matches. In the other order the probe would be looked up in files_ and answered with
        // 404.
        s.Get("/checkNetworkConnections.bytes",
              [this](const httplib::Request&, httplib::Response& res) { res.set_content(probe_, "text/plain"); });
        s.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Keys in files_ have no leading slash: a request for "/Config/Case.xml" looks up
            // "Config/Case.xml". The recorded request paths do keep the slash.
            auto it = files_.find(req.path.substr(1));
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            // A path listed here is answered with half its body; the bool chooses how the cut
            // looks to the client.
            if (auto cut = truncated_.find(it->first); cut != truncated_.end()) {
                std::string body = it->second;
                if (cut->second) {
                    // Promises the whole length and sends half.
                    res.set_content_provider(body.size(), "application/octet-stream",
                                             [body](size_t, size_t, httplib::DataSink& sink) {
                                                 sink.write(body.data(), body.size() / 2);
                                                 // Returning false breaks the answer off, so the
                                                 // client gets fewer bytes than the Content-Length it
                                                 // was told.
                                                 return false;
                                             });
                } else {
                    // No length: the connection's end ends the body, half-way.
                    res.set_content_provider("application/octet-stream", [body](size_t, httplib::DataSink& sink) {
                        sink.write(body.data(), body.size() / 2);
                        // Marks the body as finished, so nothing in the answer itself shows that
                        // half is missing.
                        sink.done();
                        return true;
                    });
                }
                // Leaves before set_content below, which would replace the cut answer with the
                // whole body.
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // Started only when all handlers are in place, so no request can meet a half-built routing
        // table.
        http_.Start();
        ResourceCommon::mServerAssetPath = http_.Url();
    }
    // The asset path and the persistent path are static and outlive the fixture, so they are put
    // back here. PathHelpers in the loader's tests expects this very default asset path. The
    // server stops last, after the engine has been torn down.
    void TearDown() override {
        ResourceCommon::mServerAssetPath = "file:///c:/";
        engine::Application::setPersistentDataPath("");
        EngineFixture::TearDown();
        http_.Stop();
    }
    // Adds a file or replaces the one already served at that path; the path is given without a
    // leading slash. It may be called while the server is running.
    void Serve(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[path] = body;
    }
    // Returns a copy, so a caller can loop over it without the lock while further requests are
    // being recorded.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    // The flag is set before the first frame is stepped, so the flow starts with the stepping that
    // follows. A test that needs a second updater calls Runtime::Reset first.
    ResourceUpdateManager& Updater() {
        auto* u = engine::GameObject::Create("Launch")->AddComponent<ResourceUpdateManager>();
        u->UpdateOnStart = true;
        return *u;
    }
    // Steps frames (of `dt`) until `done` or a real-time deadline. Waiting for the server
    // keeps the clock standing unless a test lets time pass: the probe's ten seconds are
    // stepped time, and a busy server must not use them up.
    bool RunUntil(const std::function<bool()>& done, double dt = 0) {
        // The deadline uses the steady clock, not engine time: with dt at 0 engine time does not
        // move, and a deadline in it would never come.
        auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::HttpRequest::WaitForActivity(10);
            Step(dt);
        }
        // Asks once more, so a condition that became true in the very last step still counts.
        // Callers that need the result wrap the call in ASSERT_TRUE.
        return done();
    }
    std::string Downloaded(const std::string& file) {
        auto text = engine::Resources::ReadFile(data_.str() + "/assetbundles/" + file);
        return text.value_or("<none>");
    }
    // The flow has started (its version is set) and ended one way or another.
    bool Finished(ResourceUpdateManager& u) {
        // The version test matters because a false mNetworkConnections alone would also describe
        // an updater that has not begun yet.
        return u.mComplete || u.mForceTermination || (!u.mCurVersion.empty() && !u.mNetworkConnections);
    }
    // The login scene is queued: the client goes on.
    static bool WentOn() { return ResourcesManager::Instance().initialised(); }

    testkit::HttpServer http_;
    // Guards files_ and requests_, which the handlers and the test thread both use. A test that
    // clears them takes it directly, while Serve and Requests lock for themselves.
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, bool> truncated_;  // path -> the length is promised
    std::vector<std::string> requests_;
    // The body of the connection check's answer. With "true" the check passes; a test sets "false"
    // to have the server reachable but the check unsuccessful.
    std::string probe_ = "true";
};

// An equal version must end the flow after a single request: the file list is never asked for, yet
// the login scene is still queued and loaded.
TEST_F(ResourceUpdateManagerTest, TheSameVersionGoesStraightOnWithoutDownloading) {
    Serve("version.xml", VersionList("1.0.0", "resource"));
    testkit::LogCapture log;
    // Static, so that the lambda below can count without capturing anything. It is zeroed on the
    // next line because a static keeps its value when the test is repeated in one process.
    static int channelSetUps = 0;
    channelSetUps = 0;
    ResourceUpdateManager::setUpChannelBridge = [] { ++channelSetUps; };
    ResourceUpdateManager& u = Updater();
    EXPECT_EQ(channelSetUps, 1);  // the channel set-up, at creation
    // The hook is static too; left set, it would go on counting for updaters made by later tests.
    ResourceUpdateManager::setUpChannelBridge = nullptr;
    ASSERT_TRUE(RunUntil([] { return ResourcesManager::Instance().initialised(); }));
    EXPECT_EQ(Requests(), std::vector<std::string>{"/version.xml"});
    EXPECT_TRUE(log.Contains("000..."));
    EXPECT_TRUE(log.Contains("1111..."));
    EXPECT_TRUE(log.Contains("12222..."));
    EXPECT_EQ(u.mVersionFile.type, "resource");
    EXPECT_EQ(u.mVersionFile.updateAddress, "http://127.0.0.1:9/app");
    // The login scene is queued and loads.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Pvp_Login"; }));
}

TEST_F(ResourceUpdateManagerTest, ANewerResourceListDownloadsTheChangedFilesAndThenTheList) {
    // A built-in copy with other content, so that reading "new" at the end proves the downloaded
    // file was chosen.
    WriteResource("Config/Changed.xml", "old");
    std::string remote = FileList({{"Config/Same.xml", "aaa", 4},
                                   {"Config/Changed.xml", "NEW", 3},
                                   {"Config/Case.xml", "abc", 2},
                                   {"Resources/Guis/New.prefab.bytes", "nnn", 7}});
    Serve("version.xml", VersionList("1.0.1", "resource"));
    Serve("Version.bytes", remote);
    Serve("Config/Changed.xml", "new");
    Serve("Config/Case.xml", "cc");
    Serve("Resources/Guis/New.prefab.bytes", "bundle!");
    // The local list spells this one's MD5 in capitals: a different text is a change.
    WriteResource("Version.xml", FileList({{"Config/Same.xml", "aaa", 4}, {"Config/Changed.xml", "old", 3},
                                           {"Config/Case.xml", "ABC", 2}}));

    testkit::LogCapture log;
    ResourceUpdateManager& u = Updater();
    ASSERT_TRUE(RunUntil([&] { return Finished(u); }));
    EXPECT_TRUE(u.mComplete);
    // The list is requested twice: first to be compared, and again after the files, when it is
    // saved. Since the list comes last, a saved one means that its files arrived before it.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/version.xml", "/Version.bytes", "/Config/Changed.xml",
                                                    "/Config/Case.xml", "/Resources/Guis/New.prefab.bytes",
                                                    "/Version.bytes"}));
    EXPECT_EQ(Downloaded("Config/Changed.xml"), "new");
    EXPECT_EQ(Downloaded("Config/Case.xml"), "cc");
    EXPECT_EQ(Downloaded("Resources/Guis/New.prefab.bytes"), "bundle!");
    EXPECT_EQ(Downloaded("Version.bytes"), remote);
    EXPECT_EQ(Downloaded("Config/Same.xml"), "<none>");
    EXPECT_TRUE(log.Contains("need update true"));
    EXPECT_TRUE(log.Contains("need updateConfig/Case.xml"));
    EXPECT_TRUE(log.Contains("Replace" + data_.str() + "/assetbundles/Config/Changed.xml"));
    // The loader finds the downloaded copy before the built-in one.
    EXPECT_TRUE(ResourcesManager::Instance().initialised());
    auto text = ResourcesManager::Instance().loadImmediate("Config/Changed", ResourceType::ASSET)->AssetAs<engine::TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "new");
    // A built-in Version.xml exists as well, with other entries; the downloaded Version.bytes
    // wins.
    EXPECT_EQ(ResourcesManager::OpenText("Version"), remote);
}

// The versions differ but the lists are equal, so there is nothing to fetch. The flow counts as
// complete after two requests, without the second fetch of the list that follows real downloads.
TEST_F(ResourceUpdateManagerTest, AnEqualFileListDownloadsNothingMoreAndCompletes) {
    std::string list = FileList({{"a.txt", "1", 1}});
    WriteResource("Version.xml", list);
    Serve("version.xml", VersionList("2.0", "resource"));
    Serve("Version.bytes", list);
    testkit::LogCapture log;
    ResourceUpdateManager& u = Updater();
    ASSERT_TRUE(RunUntil([&] { return Finished(u); }));
    EXPECT_TRUE(u.mComplete);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/version.xml", "/Version.bytes"}));
    EXPECT_TRUE(log.Contains("Complete update"));
    EXPECT_TRUE(log.Contains("paser version fil okk"));
    EXPECT_TRUE(ResourcesManager::Instance().initialised());
}

// Every way the version check can come to nothing says why in one line and goes on to the
// login scene.
TEST_F(ResourceUpdateManagerTest, AVersionCheckThatComesToNothingSaysWhyAndGoesOn) {
    // One row for each way to fail. The entry with an unknown type has no size and still gets as
    // far as the type check, while a size that is not a number makes the whole entry unreadable.
    struct Case {
        const char* what;
        const char* body;  // null: no version list on the server
        bool wrongLine;    // "update failed: the version list names no version" is written
        const char* why;
    } cases[] = {
        {"no version list", nullptr, false, "could not be fetched (404 Not Found)"},
        {"not XML", "<VersionList><App", true, "has no readable entry for com.vantrel.client"},
        {"no entry for this application", "<L><App name='other.app'><E version='9' type='resource'/></App></L>", true,
         "has no readable entry"},
        {"a size that is no number", "<L><App name='com.vantrel.client'><E version='9' type='resource' size='big'/></App></L>",
         true, "has no readable entry"},
        {"an unknown type", "<L><App name='com.vantrel.client'><E version='9' type='other'/></App></L>", false,
         "is neither a package nor resources"},
        {"a package without an address", "<L><App name='com.vantrel.client'><E version='9' type='package' size='9'/></App></L>",
         false, "names a new package without an address"},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            files_.clear();
            requests_.clear();
        }
        // With a null body nothing is served, so the handler answers 404, which the first row
        // expects to find in the log.
        if (c.body) Serve("version.xml", c.body);
        testkit::LogCapture log;
        ResourceUpdateManager& u = Updater();
        ASSERT_TRUE(RunUntil([&] { return log.Contains("1111..."); })) << c.what;
        // Compares with the expected flag instead of only looking for the line, so a row also
        // fails when the line is written where it should not be.
        EXPECT_EQ(log.Contains("update failed: the version list names no version"), c.wrongLine) << c.what;
        EXPECT_TRUE(log.Contains("The update stopped: ")) << c.what;
        EXPECT_TRUE(log.Contains(c.why)) << c.what;
        EXPECT_TRUE(WentOn()) << c.what;
        EXPECT_TRUE(u.mUpdateTipText.empty()) << c.what;
        EXPECT_EQ(Requests(), std::vector<std::string>{"/version.xml"}) << c.what;
        EXPECT_FALSE(u.mComplete) << c.what;
        // Clears the loader and the updater. Otherwise WentOn would still be true from the
        // previous row and prove nothing for the next one.
        engine::Runtime::Reset();
    }
}

TEST_F(ResourceUpdateManagerTest, AServerThatIsDownEndsTheFlowAfterTheVersionRequestAndGoesOn) {
    // Stopped before the updater exists, so even the first request finds nobody listening. The
    // address set in SetUp stays in use.
    http_.Stop();
    testkit::LogCapture log;
    ResourceUpdateManager& u = Updater();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("1111..."); }));
    EXPECT_FALSE(log.Contains("12222..."));
    EXPECT_TRUE(log.Contains("The update stopped: the version list " + http_.Url() + "/version.xml could not be fetched"));
    EXPECT_FALSE(u.mComplete);
    EXPECT_TRUE(WentOn());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Pvp_Login"; }));
}

// Runs the flow with both kinds of cut answer. In each case the file already on disk must survive,
// no partial file may stay behind, and the new list must not be saved.
TEST_F(ResourceUpdateManagerTest, ACutDownloadIsRetriedAndNeverReplacesTheGoodFile) {
    for (bool promised : {true, false}) {
        SCOPED_TRACE(promised ? "length promised" : "no length");
        data_.Write("assetbundles/Config/Table.xml", "the good old table");
        Serve("version.xml", VersionList("1.1", "resource"));
        // The listed size, 20, is the length of the whole new table, of which the server sends 10
        // bytes. When no length is promised, the list is what the short body can be measured
        // against.
        Serve("Version.bytes", FileList({{"Config/Table.xml", "new", 20}}));
        Serve("Config/Table.xml", "a brand new table!!!");
        truncated_["Config/Table.xml"] = promised;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.clear();
        }
        testkit::LogCapture log;
        ResourceUpdateManager& u = Updater();
        ASSERT_TRUE(RunUntil([&] { return u.mForceTermination; }));
        int attempts = 0;
        for (const std::string& r : Requests()) attempts += r == "/Config/Table.xml";
        EXPECT_EQ(attempts, 6);  // the first and five retries
        EXPECT_FALSE(WentOn());
        Step();  // the next frame stops the flow and goes on
        EXPECT_TRUE(log.Contains("The update stopped: " + http_.Url() + "/Config/Table.xml failed to download 6 times"));
        EXPECT_TRUE(WentOn());
        EXPECT_FALSE(u.mComplete);
        EXPECT_EQ(Downloaded("Config/Table.xml"), "the good old table");
        EXPECT_FALSE(fs::exists(data_.str() + "/assetbundles/Config/Table.xml.part"));
        // Were the new list saved here, it would describe a table that never arrived.
        EXPECT_EQ(Downloaded("Version.bytes"), "<none>");
        engine::Runtime::Reset();
    }
}

// The listed file is not on the server, so its download fails and the flow turns to the connection
// check, which keeps answering "false".
TEST_F(ResourceUpdateManagerTest, TheProbeGivesUpAfterTenSecondsAndStopsTheFlow) {
    Serve("version.xml", VersionList("1.1", "resource"));
    Serve("Version.bytes", FileList({{"missing.bytes", "x", 1}}));
    probe_ = "false";
    testkit::LogCapture log;
    ResourceUpdateManager& u = Updater();
    ASSERT_TRUE(RunUntil([&] { return u.mNeedCheckNetWorkConnections; }));
    EXPECT_TRUE(u.mNetworkConnections);
    // Now time passes, half a second a frame, so the ten seconds take about twenty frames instead
    // of ten real seconds.
    ASSERT_TRUE(RunUntil([&] { return !u.mNetworkConnections; }, 0.5));
    EXPECT_GE(engine::Time::realtimeSinceStartup(), 10.0f);
    // The routines stop on the next frame; the one request already made may still finish.
    RunUntil([] { return engine::HttpRequest::RunningCount() == 0; });
    std::size_t settled = Requests().size();
    // Ten more frames let five stepped seconds go by. A routine still running would use them to
    // send another request and change the count.
    for (int i = 0; i < 10; ++i) {
        engine::HttpRequest::WaitForActivity(5);
        Step(0.5);
    }
    EXPECT_EQ(Requests().size(), settled);
    EXPECT_FALSE(u.mComplete);
    EXPECT_TRUE(log.Contains("The update stopped: the download server did not answer the connection check for 10 seconds"));
    EXPECT_TRUE(WentOn());
}

// Takes the package tip through three answers in turn: confirmed, declined, and confirmed with an
// address that is not a web address. In all three the client goes on to the login scene.
TEST_F(ResourceUpdateManagerTest, APackageTipFetchesThePackageOnConfirmOrGoesOnWithoutIt) {
    const std::string package(2047, 'p');
    Serve("dl/Vantrel-2.0.apk", package);
    Serve("version.xml", VersionList("2.0", "package", http_.Url("/dl/Vantrel-2.0.apk?from=list")));
    {
        testkit::LogCapture log;
        ResourceUpdateManager& u = Updater();
        ASSERT_TRUE(RunUntil([&] { return !u.mUpdateTipText.empty(); }));
        // 2047 / 1024 is just under 2, and whole-number division leaves 1.
        EXPECT_EQ(u.mUpdateTipText, "1K");  // 2047 bytes, cut down
        StepFrames(3);
        EXPECT_FALSE(WentOn());  // the tip waits for the player
        u.ConfirmUpdate(0, true);
        u.ConfirmUpdate(0, true);  // a second press finds the tip closed
        // Both presses write the line, but the request list below holds only one download.
        EXPECT_EQ(log.Count("confirm update"), 2);
        ASSERT_TRUE(RunUntil([] { return WentOn(); }));
        const std::string saved = data_.str() + "/packages/Vantrel-2.0.apk";
        EXPECT_EQ(u.mSavedPackage, saved);
        EXPECT_EQ(engine::Resources::ReadFile(saved).value_or("<none>"), package);
        EXPECT_TRUE(log.Contains("The new package is saved as " + saved));
        // The recorded path has no query, and the saved name lacks "?from=list" as well.
        EXPECT_EQ(Requests(), (std::vector<std::string>{"/version.xml", "/dl/Vantrel-2.0.apk"}));
    }
    engine::Runtime::Reset();

    // Not now: nothing is fetched.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }
    {
        ResourceUpdateManager& u = Updater();
        ASSERT_TRUE(RunUntil([&] { return !u.mUpdateTipText.empty(); }));
        u.CancelUpdate(0, true);
        EXPECT_TRUE(WentOn());
        StepFrames(2);
        u.ConfirmUpdate(0, true);  // the tip has gone: nothing to fetch
        StepFrames(2);
        EXPECT_EQ(Requests(), std::vector<std::string>{"/version.xml"});
    }
    engine::Runtime::Reset();

    // An address that is no web address is never fetched.
    Serve("version.xml", VersionList("2.0", "package", "file:///etc/passwd"));
    {
        testkit::LogCapture log;
        ResourceUpdateManager& u = Updater();
        ASSERT_TRUE(RunUntil([&] { return !u.mUpdateTipText.empty(); }));
        u.ConfirmUpdate(0, true);
        EXPECT_TRUE(log.Contains("The update stopped: the new package's address is not an http or https address"));
        EXPECT_TRUE(WentOn());
        int files = 0;
        // The data folder outlives the engine reset, so the package saved by the first part is
        // still there and is left out of the count. That first part also created the folder, which
        // the iterator needs to exist.
        for (const auto& e : fs::directory_iterator(data_.str() + "/packages")) files += e.path().filename() != "Vantrel-2.0.apk";
        EXPECT_EQ(files, 0);
    }
}

TEST_F(ResourceUpdateManagerTest, APackageIsSavedUnderAPlainNameOnly) {
    const struct {
        const char* address;
        const char* name;
    } cases[] = {
        {"https://cdn.example/dl/Vantrel-2.0_b.apk?x=1#top", "Vantrel-2.0_b.apk"},
        {"http://cdn.example/dl/../../settings", "settings"},
        {"http://cdn.example/dl/..", "package"},
        {"http://cdn.example/.profile", "package"},
        {"http://cdn.example/dl/", "package"},
        {"http://cdn.example", "package"},
        {"http://cdn.example/a%2F..%2Fb", "package"},
        {"http://cdn.example/a\\b", "package"},
    };
    // The name is what follows the last slash, without query or fragment, so the first row gives
    // "Vantrel-2.0_b.apk". The fallback "package" is expected for an empty name, one with a
    // leading dot, and one holding a percent sign or a backslash.
    for (const auto& c : cases) EXPECT_EQ(ResourceUpdateManager::PackageFileName(c.address), c.name) << c.address;
}

// Entries that climb out with ".." or start at the root are passed over, while the ordinary entry
// beside them is still downloaded and the update completes.
TEST_F(ResourceUpdateManagerTest, UnsafePathsAreNeverWritten) {
    Serve("version.xml", VersionList("2.0", "resource"));
    Serve("Version.bytes", FileList({{"../escape.txt", "x", 1}, {"/abs.txt", "x", 1}, {"ok.txt", "x", 2}}));
    Serve("ok.txt", "ok");
    ResourceUpdateManager& u = Updater();
    ASSERT_TRUE(RunUntil([&] { return Finished(u); }));
    EXPECT_TRUE(u.mComplete);
    EXPECT_EQ(Downloaded("ok.txt"), "ok");
    EXPECT_FALSE(fs::exists(data_.str() + "/escape.txt"));
    // The refusal comes before the download: the climbing path is not even requested. The next
    // line calls the writing step directly, which must refuse such a path by itself.
    for (const std::string& r : Requests()) EXPECT_EQ(r.find("escape"), std::string::npos);
    EXPECT_FALSE(u.ReplaceLocalRes("../../etc/x", "no"));
}

}  // namespace

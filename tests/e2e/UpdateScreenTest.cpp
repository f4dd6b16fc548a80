// The first scene with the updater switched on, against an update server on 127.0.0.1: the
// progress display while the version list is fetched, the new-package tip and its two
// buttons, and the way on to the login screen whichever way the update ends.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ClientSession.h"
#include "core/ResourceUpdateManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/ui/UiDriver.h"
#include "testkit/HttpServer.h"

using Vantrel::Resource::ResourceUpdateManager;

namespace e2e {
namespace {

const std::string kUpdateScreen = "LaunchUpdate/";
const std::string kUpdateTip = kUpdateScreen + "UpdateTip/";
const std::string kLoginPlay = kLogin + "Server_Choose/Button";

class UpdateScreenTest : public ClientSession {
protected:
    void SetUp() override {
        ClientSession::SetUp();
        http_.server().Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(req.path);
            }
            if (req.path == "/version.xml") {
                // Held until the test has looked at the screen the check shows.
                const auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
                while (holdVersionList_ && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                if (versionList_.empty()) {
                    res.status = 500;
                    return;
                }
                res.set_content(versionList_, "text/xml");
            } else if (req.path == "/dl/Vantrel-2.0.0.apk") {
                res.set_content(package_, "application/octet-stream");
            } else {
                res.status = 404;
            }
        });
        http_.Start();
    }
    void TearDown() override {
        holdVersionList_ = false;
        ClientSession::TearDown();
        http_.Stop();
    }

    // A version list naming a new package of 5000 bytes.
    void OfferPackage() {
        versionList_ = "<VersionList><App name='com.vantrel.client' updateAddress='" + http_.Url("/dl/Vantrel-2.0.0.apk") +
                       "'><Entry version='2.0.0' forceUpdate='false' type='package' size='5000'/></App></VersionList>";
    }
    // The client as the executable boots it, with the updater switched on in its first scene.
    void BootWithUpdater() {
        engine::Settings::SetString("VersionListAddress", http_.Url("/version.xml"));
        engine::Settings::SetString("ResourceServerAddress", http_.Url());
        vantrel_app::Options o;
        o.resources = ProjectResources();
        o.dataDir = data_.str();
        app = std::make_unique<vantrel_app::ClientApp>(o);
        ASSERT_TRUE(app->Boot());
        ResourceUpdateManager* updater = ResourceUpdateManager::InstanceIfAny();
        ASSERT_NE(updater, nullptr) << "the first scene carries no updater";
        updater->UpdateOnStart = true;  // before its first frame, as the scene would set it
    }
    // The login screen of the login scene takes the player's touches.
    bool OnLoginScreen() const {
        engine::Vector2 at;
        return engine::SceneManager::GetActiveScene().name == "Pvp_Login" &&
               engine::ui::UiDriver::ScreenPointOf(kLoginPlay, at).ok;
    }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    testkit::HttpServer http_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::string versionList_;
    std::string package_ = std::string(5000, 'v');
    std::atomic<bool> holdVersionList_{false};
};

TEST_F(UpdateScreenTest, ConfirmingTheTipFetchesThePackageAndGoesOnToTheLogin) {
    OfferPackage();
    ASSERT_NO_FATAL_FAILURE(BootWithUpdater());
    ASSERT_TRUE(WaitFor([&] { return Shown(kUpdateTip + "Confirm"); })) << "no package tip";
    EXPECT_EQ(Text(kUpdateTip + "CenterTip3"), "4K");
    EXPECT_FALSE(Shown(kUpdateScreen + "ProcessBar/BG2"));
    EXPECT_FALSE(Shown(kUpdateScreen + "ProcessBar/Lable2"));
    // The tip is the only thing to answer: the login screen below takes no touch.
    engine::Vector2 at;
    const auto covered = engine::ui::UiDriver::ScreenPointOf(kLoginPlay, at);
    EXPECT_FALSE(covered.ok);
    EXPECT_NE(covered.error.find("covered by 'LaunchUpdate/UpdateTip/Mask'"), std::string::npos) << covered.error;
    RunFor(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Launch");

    ASSERT_NO_FATAL_FAILURE(Click(kUpdateTip + "Confirm"));
    ASSERT_TRUE(WaitFor([&] { return OnLoginScreen(); })) << "not on the login screen";
    const std::string saved = data_.str() + "/packages/Vantrel-2.0.0.apk";
    EXPECT_EQ(engine::Resources::ReadFile(saved).value_or("<none>"), package_);
    EXPECT_TRUE(log.Contains("confirm update"));
    EXPECT_TRUE(log.Contains("The new package is saved as " + saved));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/version.xml", "/dl/Vantrel-2.0.0.apk"}));
    EXPECT_EQ(engine::ui::UiDriver::Find("LaunchUpdate"), nullptr);  // gone with the first scene
}

TEST_F(UpdateScreenTest, NotNowGoesOnToTheLoginWithoutThePackage) {
    OfferPackage();
    ASSERT_NO_FATAL_FAILURE(BootWithUpdater());
    ASSERT_TRUE(WaitFor([&] { return Shown(kUpdateTip + "Cancel"); })) << "no package tip";
    ASSERT_NO_FATAL_FAILURE(Click(kUpdateTip + "Cancel"));
    EXPECT_FALSE(Shown(kUpdateTip + "Cancel"));
    ASSERT_TRUE(WaitFor([&] { return OnLoginScreen(); })) << "not on the login screen";
    EXPECT_EQ(Requests(), std::vector<std::string>{"/version.xml"});
    EXPECT_FALSE(std::filesystem::exists(data_.str() + "/packages"));
}

TEST_F(UpdateScreenTest, AVersionListThatFailsSaysWhyAndGoesOnToTheLogin) {
    holdVersionList_ = true;  // answered with a server error once released
    ASSERT_NO_FATAL_FAILURE(BootWithUpdater());
    // While the check runs its display covers the screen.
    ASSERT_TRUE(WaitFor([&] { return !Requests().empty(); }));
    EXPECT_TRUE(Shown(kUpdateScreen + "ProcessBar/BG2"));
    EXPECT_EQ(Text(kUpdateScreen + "ProcessBar/Lable2"), "CHECKING FOR UPDATES...");
    engine::Vector2 at;
    const auto covered = engine::ui::UiDriver::ScreenPointOf(kLoginPlay, at);
    EXPECT_FALSE(covered.ok);
    EXPECT_NE(covered.error.find("covered by 'LaunchUpdate/ProcessBar/BG2'"), std::string::npos) << covered.error;

    holdVersionList_ = false;
    ASSERT_TRUE(WaitFor([&] { return OnLoginScreen(); })) << "not on the login screen";
    EXPECT_TRUE(log.Contains("The update stopped: the version list " + http_.Url("/version.xml") +
                             " could not be fetched (500 Internal Server Error)"));
    EXPECT_FALSE(Shown(kUpdateTip + "Confirm"));
}

}  // namespace
}  // namespace e2e

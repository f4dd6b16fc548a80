#include "app/ClientApp.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/GameComponents.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace vantrel_app {

std::string UsageText() {
    return "usage: vantrel [options]\n"
           "  --resources DIR   content folder (default: resources)\n"
           "  --data-dir DIR    folder of the settings store (default: $XDG_DATA_HOME/vantrel)\n"
           "  --frames N        quit after N frames\n"
           "  --help            this text\n"
           "The client quits cleanly on SIGINT or SIGTERM.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            auto n = engine::text::ParseInt64(v);
            if (!n || *n < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = *n;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

ClientApp::ClientApp(Options options) : options_(std::move(options)) {}

bool ClientApp::Boot() {
    std::error_code ec;
    if (!std::filesystem::is_directory(options_.resources, ec)) {
        engine::Log::Error("resources folder not found: " + options_.resources);
        return false;
    }
    engine::Resources::SetRoot(options_.resources);
    if (options_.dataDir) engine::Settings::SetDirectory(*options_.dataDir);
    Vantrel::RegisterGameComponents();
    Vantrel::GameState::GameStateManager::Instance().onStateEntered = [](Vantrel::GameState::GameStateType t) {
        engine::Log::Info(std::string("[state] ") + Vantrel::GameState::GameStateTypeName(t));
    };
    engine::SceneManager::LoadScene(options_.firstScene);
    return engine::SceneManager::GetActiveScene().name == options_.firstScene;
}

void ClientApp::Frame() {
    engine::Runtime::Get().Step();
    ++frames_;
}

int ClientApp::Run(const std::atomic<bool>& stop) {
    using clock = std::chrono::steady_clock;
    while (!stop.load() && !engine::Application::quitRequested()) {
        if (options_.frames && frames_ >= *options_.frames) break;
        auto begin = clock::now();
        Frame();
        int fps = engine::Application::targetFrameRate();
        if (fps > 0) {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = clock::now() - begin;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    Shutdown();
    return 0;
}

void ClientApp::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    engine::Runtime::Get().Quit();
}

}  // namespace vantrel_app

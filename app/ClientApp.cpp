/*
 * Turns command line words into Options, boots the engine and game with them, and paces the frames
 * until something ends the session. Boot needs the Options from ParseOptions; it installs static
 * hooks that print what the game does, overrides the server settings, loads the script if one is
 * given and then the first scene. Run calls Frame in a loop, and Frame steps the engine and then
 * the script. A failed content check asks the engine to quit and leaves contentFailed_ set, which
 * Run turns into the exit code before it calls Shutdown.
 */
#include "app/ClientApp.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <iostream>
#include <sstream>

#include "battle/MsgInfoManager.h"
#include "config/TableCheck.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/GameComponents.h"
#include "game/QelVantrel.h"
#include "hud/HudReport.h"
#include "net/NetworkConfig.h"
#include "ui/WindowManager.h"

namespace vantrel_app {

std::string UsageText() {
    return "usage: vantrel [options]\n"
           "  --resources DIR   content folder (default: resources)\n"
           "  --data-dir DIR    folder of the settings store (default: $XDG_DATA_HOME/vantrel)\n"
           "  --frames N        quit after N frames\n"
           "  --ui-script FILE  play the session from a script of player actions (- reads stdin)\n"
           "  --login-server HOST:PORT  the login server to use\n"
           "  --account-server HOST:PORT  the account and purchase server (socket.io) to use\n"
           "  --verbose         also print the debugging lines\n"
           "  --help            this text\n"
           "Without --ui-script the client shows the login screen and waits there: it is headless,\n"
           "and only a script of player actions can log in. The script format: docs/ui-script.md.\n"
           "The client quits cleanly on SIGINT or SIGTERM.\n";
}

namespace {
// The battle HUD's changing numbers, as the player reads them. The match clock is printed
// every ten seconds only.
void PrintHud(std::string_view what, std::string_view value) {
    // Only the last character is looked at: "1:20" is printed and "1:25" is dropped. An empty
    // clock value is dropped too, and the test for it must come first because back() needs a
    // character.
    if (what == "clock" && (value.empty() || value.back() != '0')) return;
    // The score screen's lines: the local player's gains and every hero's result.
    if (what == "score") {
        engine::Log::Info("[score] " + std::string(value));
        return;
    }
    engine::Log::Info("[hud] " + std::string(what) + ": " + std::string(value));
}


bool ParseHostPort(const std::string& v, std::string& host, int& port) {
    // Splits at the last colon, so "example:7000" gives host "example" and port 7000. A missing
    // colon, an empty host, blanks or a slash are refused, and `host` and `port` are written only
    // once everything has passed.
    auto colon = v.rfind(':');
    if (colon == std::string::npos || colon == 0 || v.find_first_of(" \t/") != std::string::npos) return false;
    auto p = engine::text::ParseInt32(v.substr(colon + 1));
    if (!p || *p < 1 || *p > 65535) return false;
    host = v.substr(0, colon);
    port = *p;
    return true;
}

// The IPv4 address text of `host`: itself when numeric, else the first address found for it.
std::optional<std::string> NumericAddress(const std::string& host) {
    in_addr a{};
    if (::inet_pton(AF_INET, host.c_str(), &a) == 1) return host;
    addrinfo hints{};
    // Asking for IPv4 results only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    // The address is copied into this local buffer, so it outlives the list that freeaddrinfo
    // releases.
    char text[INET_ADDRSTRLEN] = {};
    const auto* sin = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool ok = ::inet_ntop(AF_INET, &sin->sin_addr, text, sizeof(text)) != nullptr;
    ::freeaddrinfo(found);
    return ok ? std::optional<std::string>(text) : std::nullopt;
}
}  // namespace

// Reads the words from left to right, and a repeated option overwrites its earlier value. The
// first fault ends the parsing, even after --help, because --help only sets a flag.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound before `value` moves `i` on, so `a` still names the option, not its value, in
        // later error texts.
        const std::string& a = args[i];
        // Takes the next word as the option's value and steps `i` past it, so the loop doesn't
        // read it as an option. The word is taken whatever it looks like: "--frames --verbose"
        // tries to read "--verbose" as a number and fails.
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
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            auto n = engine::text::ParseInt64(v);
            // Zero is allowed: Run then stops before its first frame, though Boot has already
            // loaded the scene.
            if (!n || *n < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = *n;
        } else if (a == "--ui-script") {
            if (!value(v)) return std::nullopt;
            o.uiScript = v;
        } else if (a == "--login-server" || a == "--account-server") {
            if (!value(v)) return std::nullopt;
            std::string host;
            int port = 0;
            if (!ParseHostPort(v, host, port)) {
                error = a + " needs HOST:PORT with a port from 1 to 65535, not '" + v + "'";
                return std::nullopt;
            }
            if (a == "--login-server") {
                // The game connects by numeric address only; a name is looked up once here.
                auto numeric = NumericAddress(host);
                if (!numeric) {
                    error = a + ": cannot find the address of '" + host + "'";
                    return std::nullopt;
                }
                o.loginHost = *numeric;
                o.loginPort = port;
            } else {
                // Unlike the login host, this one is kept as typed, without a lookup.
                o.accountHost = host;
                o.accountPort = port;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

ClientApp::ClientApp(Options options) : options_(std::move(options)) {}

// The hook installed by Boot captures `this`, so it must not outlive the object. Because it is one
// static hook, two ClientApp objects at a time would overwrite and clear each other's. Shutdown is
// not called from here: Run does that, and a caller that drives Frame itself has to call it.
ClientApp::~ClientApp() { QelVantrel::checkContentAtStart = nullptr; }

// The order matters: folders and hooks first, then the server settings and the script, and the
// scene last, so that everything is in place when the first scene starts its objects.
bool ClientApp::Boot() {
    std::error_code ec;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_directory(options_.resources, ec)) {
        engine::Log::Error("resources folder not found: " + options_.resources);
        return false;
    }
    engine::Resources::SetRoot(options_.resources);
    if (options_.dataDir) engine::Settings::SetDirectory(*options_.dataDir);
    Vantrel::RegisterGameComponents();
    // The hooks are set before the first scene loads, so what it does while loading is printed as
    // well. None of the printing hooks captures this object; Shutdown clears them.
    Vantrel::GameState::GameStateManager::Instance().onStateEntered = [](Vantrel::GameState::GameStateType t) {
        engine::Log::Info(std::string("[state] ") + Vantrel::GameState::GameStateTypeName(t));
    };
    Vantrel::View::WindowManager::onWindowChanged = [](EWindowType type, bool shown) {
        engine::Log::Info(std::string("[window] ") + Vantrel::EnumName(type) + (shown ? " opened" : " closed"));
    };
    Vantrel::MsgInfoManager::Instance().onMsgShown = [](const MsgConfigInfo& row) {
        engine::Log::Info("[message] " + row.content);
    };
    Vantrel::Hud::onShown = &PrintHud;
    if (options_.loginHost) {
        Vantrel::Network::NetworkConfig::MAIN_SERVER_IP = *options_.loginHost;
        Vantrel::Network::NetworkConfig::MAIN_SERVER_PORT = options_.loginPort;
    }
    if (options_.accountHost) {
        Vantrel::Network::NetworkConfig::EX_SERVER_IP = *options_.accountHost;
        // This port setting takes text, while the login port above takes a number.
        Vantrel::Network::NetworkConfig::EX_SERVER_PORT = std::to_string(options_.accountPort);
    }
    // A script that can't be read or parsed stops the boot here, before any scene is loaded.
    if (options_.uiScript && !LoadScript()) return false;
    QelVantrel::checkContentAtStart = [this] { return CheckContent(); };
    engine::SceneManager::LoadScene(options_.firstScene);
    // The game object has its own copy of the login address. It can be reached only once the scene
    // has set Instance, so the address is written a second time after the load.
    if (options_.loginHost && QelVantrel::Instance) {
        QelVantrel::Instance->LoginServerAdress = *options_.loginHost;
        QelVantrel::Instance->LoginServerPort = options_.loginPort;
    }
    // LoadScene's outcome is judged by the active scene: if its name is not the one asked for, the
    // boot has failed.
    if (engine::SceneManager::GetActiveScene().name != options_.firstScene) return false;
    if (!options_.uiScript) {
        engine::Log::Info("no --ui-script: the client shows the login screen and waits for a login, which only a "
                          "script of player actions can give (docs/ui-script.md); Ctrl-C quits");
    }
    return true;
}

bool ClientApp::CheckContent() {
    int needed = 0;
    // Goes through all problems before deciding, so one run names every bad table. Optional tables
    // only give a warning and don't count: two required and one optional problem end in "2 tables
    // the game needs are missing".
    for (const Vantrel::ConfigCheck::TableProblem& p : Vantrel::ConfigCheck::CheckTables()) {
        if (p.required) {
            ++needed;
            engine::Log::Error(Vantrel::ConfigCheck::Describe(p));
        } else {
            engine::Log::Warning(Vantrel::ConfigCheck::Describe(p) + "; the game goes on without it");
        }
    }
    if (needed == 0) return true;
    engine::Log::Error("cannot start: " + std::to_string(needed) + (needed == 1 ? " table" : " tables") +
                       " the game needs " + (needed == 1 ? "is" : "are") + " missing or unreadable in " +
                       options_.resources);
    // Quit alone would let Run end with code 0; this flag makes it 1.
    contentFailed_ = true;
    engine::Application::Quit();
    return false;
}

bool ClientApp::LoadScript() {
    std::string text;
    if (*options_.uiScript == "-") {
        std::ostringstream all;
        // Reads standard input to its end, so a piped script has to be complete before the client
        // boots any further.
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        auto file = engine::Resources::ReadFile(*options_.uiScript);
        if (!file) {
            engine::Log::Error("ui script not readable: " + *options_.uiScript);
            return false;
        }
        text = *file;
    }
    std::string error;
    auto script = UiScript::Parse(text, error);
    if (!script) {
        // The text from Parse already holds the line number and the reason.
        engine::Log::Error(error);
        return false;
    }
    script_ = std::make_unique<UiScript>(std::move(*script));
    return true;
}

void ClientApp::Frame() {
    // The engine goes first, so the script looks at the scene as this frame left it.
    engine::Runtime::Get().Step();
    ++frames_;
    if (script_ && !script_->Finished()) script_->Step();
}

int ClientApp::ScriptResult() const {
    // A script that is still running gives -1 here, whereas Run counts one that was cut short as
    // failed and returns 1.
    if (!script_ || !script_->Finished()) return -1;
    return script_->Failed() ? 1 : 0;
}

// The reasons to stop are tested only between frames, so a frame that has begun is finished,
// together with its sleep, before `stop` is noticed.
int ClientApp::Run(const std::atomic<bool>& stop) {
    using clock = std::chrono::steady_clock;
    while (!stop.load() && !engine::Application::quitRequested()) {
        // Counts all frames since construction, including those run through Frame before Run was
        // called.
        if (options_.frames && frames_ >= *options_.frames) break;
        if (script_ && script_->Finished()) break;
        auto begin = clock::now();
        Frame();
        // Read again after each frame, so a rate changed by the game takes effect at once. Zero or
        // less means no pacing.
        int fps = engine::Application::targetFrameRate();
        if (fps > 0) {
            // At 50 frames per second the budget is 20 ms, so a frame that took 5 ms is followed
            // by a sleep of 15 ms. A frame over its budget is not made up for by later ones.
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = clock::now() - begin;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    int code = contentFailed_ ? 1 : 0;
    // Failed content has already decided the code, and the script's unfinished state would add
    // nothing to it.
    if (script_ && !contentFailed_) {
        if (script_->Failed()) {
            engine::Log::Error(script_->Error());
            code = 1;
        } else if (!script_->Finished()) {
            code = 1;  // stopped before the script ended
        }
    }
    Shutdown();
    return code;
}

void ClientApp::Shutdown() {
    if (shutDown_) return;
    // Set before the work, so a second call, or one made while the engine is quitting, returns at
    // once.
    shutDown_ = true;
    // The session is over: what the quit itself makes the game do (the connection closed,
    // the reconnect box that follows) is no longer what a player sees.
    Vantrel::GameState::GameStateManager::Instance().onStateEntered = nullptr;
    Vantrel::View::WindowManager::onWindowChanged = nullptr;
    Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
    Vantrel::Hud::onShown = nullptr;
    engine::Runtime::Get().Quit();
}

}  // namespace vantrel_app

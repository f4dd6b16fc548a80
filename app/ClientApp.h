#pragma once
// The client as a program: options, boot, the frame loop and a clean quit.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/UiScript.h"

namespace vantrel_app {

struct Options {
    std::string resources = "resources";
    std::optional<std::string> dataDir;
    std::optional<long long> frames;  // quit after this many frames
    std::string firstScene = "Launch";
    // A scripted player (app/UiScript.h): a file, or "-" for standard input.
    std::optional<std::string> uiScript;
    // The login server for both login kinds, replacing the deployment settings.
    std::optional<std::string> loginHost;
    int loginPort = 0;
    // The account and purchase server of the account link.
    std::optional<std::string> accountHost;
    int accountPort = 0;
    // Also print the debugging lines (the program shows information, warnings and errors).
    bool verbose = false;
    bool help = false;
};

// Parses the command line; on a bad option returns none and writes the reason to `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

class ClientApp {
public:
    explicit ClientApp(Options options);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;
    // Boots the engine and loads the first scene; false when the resources cannot be used.
    bool Boot();
    // Runs frames until a quit is asked for (signal, the frame budget, the game); returns
    // the process exit code.
    int Run(const std::atomic<bool>& stop);
    // One frame; tests drive the client with it.
    void Frame();
    // The quit notification and the end of every object.
    void Shutdown();

    long long framesRun() const { return frames_; }
    // 0 when the script ended well, 1 when it failed, -1 while it runs or without one.
    int ScriptResult() const;

private:
    bool LoadScript();
    // The start-up check of the content: names every table that is missing or unreadable;
    // false (and a quit) when the game needs one of them.
    bool CheckContent();
    bool contentFailed_ = false;
    std::unique_ptr<UiScript> script_;
    Options options_;
    long long frames_ = 0;
    bool shutDown_ = false;
};

}  // namespace vantrel_app

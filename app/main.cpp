/*
 * Reads the command line, boots the client and runs it until it ends or a signal sets the shared
 * stop flag. The exit code is 2 for bad arguments, 0 after the help text, 1 when booting fails,
 * and otherwise what Run returns.
 */
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "engine/Log.h"

namespace {
std::atomic<bool> g_stop{false};
// Only stores the atomic flag, because little else may be done inside a signal handler.
void OnSignal(int) { g_stop.store(true); }
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = vantrel_app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "vantrel: %s\n%s", error.c_str(), vantrel_app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(vantrel_app::UsageText().c_str(), stdout);
        return 0;
    }
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    if (!options->verbose) engine::Log::SetMinLevel(engine::LogLevel::Info);
    vantrel_app::ClientApp app(*options);
    if (!app.Boot()) return 1;
    return app.Run(g_stop);
}

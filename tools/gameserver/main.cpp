// The scripted loopback game server as a program:
//   vantrel-gameserver SCRIPT [LISTENER=PORT ...] [--quiet]
// Prints "listening NAME 127.0.0.1 PORT" once per listener, then one line per message
// received or sent, and runs until the script ends or the process is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "tools/gameserver/ScriptedGameServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

const char* const kUsage =
    "usage: vantrel-gameserver SCRIPT [LISTENER=PORT ...] [--quiet]\n"
    "  LISTENER=PORT  listen for LISTENER (a listener of the script) on 127.0.0.1:PORT (0: any free port)\n"
    "  --quiet        print only the listening lines\n"
    "The script format: tools/gameserver/README.md.\n";

// A wrong command line: the reason, then the usage, and the exit code of a usage error.
int Usage(const std::string& why) {
    std::cerr << "vantrel-gameserver: " << why << "\n" << kUsage;
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    using Vantrel::Tools::GameServerScript;
    using Vantrel::Tools::ScriptedGameServer;
    std::string scriptPath;
    std::map<std::string, int> ports;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            char* end = nullptr;
            const long port = std::strtol(arg.c_str() + eq + 1, &end, 10);
            if (eq == 0 || *end != '\0' || end == arg.c_str() + eq + 1 || port < 0 || port > 65535)
                return Usage("'" + arg + "' is not LISTENER=PORT with a port from 0 to 65535");
            ports[arg.substr(0, eq)] = static_cast<int>(port);
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return Usage("one script only: '" + arg + "' follows '" + scriptPath + "'");
        }
    }
    if (scriptPath.empty()) return Usage("no script given");

    GameServerScript script;
    std::string error;
    if (!GameServerScript::ParseFile(scriptPath, script, error)) {
        std::cerr << "vantrel-gameserver: " << scriptPath << ": " << error << "\n";
        return 1;
    }
    // A port for a listener the script does not open would be ignored: a typing error.
    for (const auto& [name, port] : ports) {
        bool known = false;
        for (const auto& l : script.listeners) known = known || l.name == name;
        if (!known) {
            std::string names;
            for (const auto& l : script.listeners) names += (names.empty() ? "" : ", ") + l.name;
            return Usage("the script has no listener '" + name + "' (its listeners: " + names + ")");
        }
    }
    ScriptedGameServer server(std::move(script), ports);
    server.SetLogSink([quiet](const std::string& line) {
        if (quiet && line.rfind("listening ", 0) != 0) return;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!server.Start(error)) {
        std::cerr << "vantrel-gameserver: " << error << "\n";
        return 1;
    }
    while (!g_stop && !server.Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    server.Stop();
    return 0;
}

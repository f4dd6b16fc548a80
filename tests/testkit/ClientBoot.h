#pragma once
// The whole client as the executable makes it, for tests that run it against the scripted game
// server on 127.0.0.1.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/ClientApp.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace testkit {

// The project's resources: the source tree's when the test runs from the build tree.
inline std::string ProjectResources() {
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    return src ? std::string(src) + "/resources" : std::string("resources");
}

// The scripted game server on 127.0.0.1 playing the script file at `path`; null, with the
// reason in `error`, when the script does not parse or the server does not start.
inline std::unique_ptr<Vantrel::Tools::ScriptedGameServer> ServerOnScriptFile(const std::string& path, std::string& error) {
    Vantrel::Tools::GameServerScript script;
    if (!Vantrel::Tools::GameServerScript::ParseFile(path, script, error)) return nullptr;
    auto server = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(script));
    if (!server->Start(error)) return nullptr;
    return server;
}

// The client on the project's resources and the settings folder `dataDir`, with the server's
// login port on the command line; the caller boots it.
inline std::unique_ptr<vantrel_app::ClientApp> ClientFor(const Vantrel::Tools::ScriptedGameServer& server,
                                                         const std::string& dataDir) {
    vantrel_app::Options o;
    o.resources = ProjectResources();
    o.dataDir = dataDir;
    o.loginHost = "127.0.0.1";
    o.loginPort = server.Port("login");
    return std::make_unique<vantrel_app::ClientApp>(o);
}

}  // namespace testkit

#pragma once
// Starts a node script from tests/peers/ as a child process, reads the "PORT <n>" line
// it prints once it listens on 127.0.0.1, and stops it again. The child also leaves by
// itself when its standard input closes, so it never outlives the test program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "testkit/PeerWait.h"

extern char** environ;

namespace testkit {

// The full path of an executable found on PATH, or empty.
inline std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all = path;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string dir = all.substr(start, end - start);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/" + name;
        struct stat st{};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

inline std::string NodePath() {
    std::string node = FindOnPath("node");
    return node.empty() ? FindOnPath("nodejs") : node;
}

// tests/peers of the source tree (ctest runs from the source root and sets VANTREL_SOURCE_DIR).
inline std::string PeersDir() {
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    return std::string(src && *src ? src : ".") + "/tests/peers";
}

class NodePeer {
public:
    NodePeer() = default;
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;
    ~NodePeer() { Stop(); }

    // Runs `node <PeersDir()>/<script> args...` and waits for its port line.
    // False (with Error()) when node is missing, the child fails, or no port line comes in time.
    bool Start(const std::string& script, const std::vector<std::string>& args,
               double timeoutSeconds = std::chrono::duration<double>(kPeerWait).count()) {
        Stop();
        error_.clear();
        const std::string node = NodePath();
        if (node.empty()) return Fail("node is not on PATH");
        const std::string scriptPath = PeersDir() + "/" + script;
        int out[2];
        int in[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return Fail("pipe failed");
        if (::pipe2(in, O_CLOEXEC) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return Fail("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::vector<std::string> argv = {node, scriptPath};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (auto& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        pid_t pid = -1;
        const int rc = ::posix_spawn(&pid, node.c_str(), &actions, nullptr, cargv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (rc != 0) {
            ::close(in[1]);
            ::close(out[0]);
            return Fail("cannot start node");
        }
        pid_ = pid;
        stdin_ = in[1];
        stdout_ = out[0];
        if (!ReadPort(timeoutSeconds)) {
            Stop();
            return false;
        }
        return true;
    }

    // Asks the child to end (SIGTERM, standard input closed) and waits; kills it if it lingers.
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGCONT);
            ::kill(pid_, SIGTERM);
            CloseFds();
            if (!WaitExit(3.0)) {
                ::kill(pid_, SIGKILL);
                WaitExit(std::chrono::duration<double>(kPeerWait).count());
            }
        }
        CloseFds();
        pid_ = -1;
    }

    // Ends the child at once, as a crash would.
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            WaitExit(std::chrono::duration<double>(kPeerWait).count());
        }
        CloseFds();
        pid_ = -1;
    }

    // Freezes and thaws the child: its sockets stay open but it answers nothing.
    void Pause() {
        if (pid_ > 0) ::kill(pid_, SIGSTOP);
    }
    void Resume() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
    }

    bool Running() const { return pid_ > 0; }
    int Port() const { return port_; }
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    void CloseFds() {
        if (stdin_ >= 0) ::close(stdin_);
        if (stdout_ >= 0) ::close(stdout_);
        stdin_ = stdout_ = -1;
    }

    bool WaitExit(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            int status = 0;
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_ || r < 0) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    bool ReadPort(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::string text;
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return Fail("no port line from " + std::string("node within the time limit"));
            pollfd p{stdout_, POLLIN, 0};
            const int n = ::poll(&p, 1, static_cast<int>(left.count()));
            if (n < 0) return Fail("poll failed");
            if (n == 0) continue;
            char buf[256];
            const ssize_t got = ::read(stdout_, buf, sizeof buf);
            if (got <= 0) return Fail("node ended before listening (is tests/peers installed? run scripts/install-deps)");
            text.append(buf, static_cast<std::size_t>(got));
            const auto at = text.find("PORT ");
            const auto nl = at == std::string::npos ? std::string::npos : text.find('\n', at);
            if (nl != std::string::npos) {
                port_ = std::atoi(text.substr(at + 5, nl - at - 5).c_str());
                if (port_ <= 0) return Fail("bad port line");
                return true;
            }
        }
    }

    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int port_ = 0;
    std::string error_;
};

// The scripted socket.io peer (tests/peers/socketio_server.js).
class SocketIoPeer : public NodePeer {
public:
    // `port` 0 picks a free port; pass Port() to come back on the same one after a stop.
    bool Start(std::vector<std::string> args = {}, int port = 0) {
        args.insert(args.begin(), {"--port", std::to_string(port)});
        return NodePeer::Start("socketio_server.js", args);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/socket.io/"; }
};

}  // namespace testkit

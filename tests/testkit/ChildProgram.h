#pragma once
// Runs a program of the build as a user starts it, its standard output and error going to
// one file: either waited for until it ends by itself within a limit, or started and left
// running while the test watches its output, then stopped as an operator stops it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testkit {

struct ProgramRun {
    int exitCode = -1;  // -1: it could not start, or did not end within the limit and was stopped
    bool timedOut = false;
};

// A program started in the background; stopped (SIGTERM, then waited for) at the latest
// when the object goes.
class RunningProgram {
public:
    RunningProgram(const std::string& program, std::vector<std::string> args, const std::filesystem::path& out) {
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string outPath = out.string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningProgram() { Stop(); }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return pid_ > 0 || ended_; }
    // True while the program has not ended by itself.
    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
        Ended(status);
        return false;
    }
    // Waits for the program to end by itself; stops it once `limit` has passed.
    ProgramRun Wait(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Running()) {
            if (std::chrono::steady_clock::now() > deadline) return Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return run_;
    }
    // Stops a program still running (it counts as timed out) and waits for its end.
    ProgramRun Stop() {
        if (Running()) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = 0;
            run_.exitCode = -1;
            run_.timedOut = true;
        }
        return run_;
    }

private:
    void Ended(int status) {
        pid_ = 0;
        ended_ = true;
        run_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = 0;
    bool ended_ = false;
    ProgramRun run_;
};

inline ProgramRun RunProgram(const std::string& program, std::vector<std::string> args,
                             const std::filesystem::path& out, std::chrono::seconds limit) {
    RunningProgram child(program, std::move(args), out);
    if (!child.Started()) return {};
    return child.Wait(limit);
}

}  // namespace testkit

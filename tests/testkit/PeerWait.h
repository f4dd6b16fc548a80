#pragma once
// Waiting on a real peer (a server thread, a child process, the kernel's loopback): every
// wait ends on the event it waits for, and the limit only ends a wait that would otherwise
// hang. The limit is generous because the machine may be busy with other builds and tests;
// a wait that reaches it is a failure, never a normal outcome.
#include <chrono>

namespace testkit {

inline constexpr std::chrono::milliseconds kPeerWait = std::chrono::seconds(60);

// Polls `step` until it returns true or the limit passes.
template <class Step>
bool PollUntil(Step&& step, std::chrono::milliseconds within = kPeerWait) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

}  // namespace testkit

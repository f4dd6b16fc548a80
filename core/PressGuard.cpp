/*
 * Keeps two deadlines per request, one for the awaited answer and one for a hold, and compares
 * both with real time. Take opens a wait and Answered ends it; waiting_ counts the entries with a
 * wait set and must change together with answerUntil.
 */
#include "core/PressGuard.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Vantrel {

namespace {

bool ClosedAt(double answerUntil, double holdUntil, double now) {
    return now < holdUntil || (answerUntil > 0 && now < answerUntil);
}

}  // namespace

double PressGuard::Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

std::unordered_map<int, PressGuard::Entry>& PressGuard::Entries() {
    static std::unordered_map<int, Entry> entries;
    return entries;
}

bool PressGuard::Take(int request, double seconds) {
    const double now = Now();
    Entry& e = Entries()[request];
    if (ClosedAt(e.answerUntil, e.holdUntil, now)) {
        engine::Log::Info("press ignored: request " + std::to_string(request) + " waits for the server's answer");
        return false;
    }
    // An expired wait that was never answered is still counted, so only an entry at 0 adds one.
    if (e.answerUntil == 0) ++waiting_;
    // A guard whose wait ran out is taken afresh; the clock may not start at 0.
    e.answerUntil = std::max(now + seconds, 1e-9);
    return true;
}

void PressGuard::Hold(int request, double seconds) {
    Entry& e = Entries()[request];
    // The later deadline wins: a hold until 10.5 is not shortened by one that ends at 10.2.
    e.holdUntil = std::max(e.holdUntil, Now() + seconds);
}

bool PressGuard::IsOpen(int request) {
    const auto& entries = Entries();
    const auto it = entries.find(request);
    return it == entries.end() || !ClosedAt(it->second.answerUntil, it->second.holdUntil, Now());
}

void PressGuard::Answered(int request) {
    auto& entries = Entries();
    const auto it = entries.find(request);
    // A late or repeated answer finds 0 here and must not lower the count twice.
    if (it == entries.end() || it->second.answerUntil == 0) return;
    it->second.answerUntil = 0;
    --waiting_;
}

bool PressGuard::Waiting() { return waiting_ > 0; }

void PressGuard::Reset() {
    Entries().clear();
    waiting_ = 0;
}

}  // namespace Vantrel

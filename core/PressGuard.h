#pragma once
// Keeps a press from sending its request again before the server has answered it.
//
// A double click, or a second tap while the first is on its way, must not buy twice, equip
// two copies or answer a request the player never saw. A button whose press spends,
// commits or answers takes the guard of its request right before it sends; the guard stays
// closed until the server's answer to that request arrives (the protocol side calls
// Answered for every notice or generic reply that answers it) or until a few seconds of
// real time have passed, so a lost answer never locks a button for good. A tip that switches
// to another request holds the guard for a moment, so that a press meant for the request
// that was shown does not fall on the new one.
//
// Requests are keyed by their message id. Real time, not game time: a slowed or stopped
// game clock must not keep a button locked, and tests step the one clock behind both.
#include <unordered_map>

namespace Vantrel {

class PressGuard {
public:
    // The longest wait for an answer before another press may send again.
    static constexpr double kAnswerSeconds = 3.0;
    // How long a tip that has just switched to another request ignores presses: longer
    // than the second click of a double click takes.
    static constexpr double kSwitchSeconds = 0.5;

    // A press about to send `request`: true when it may send; the guard then stays closed
    // until Answered(request) or until `seconds` have passed. False while the guard is closed.
    static bool Take(int request, double seconds = kAnswerSeconds);
    // Closes the guard for `seconds`, whatever answers arrive meanwhile.
    static void Hold(int request, double seconds = kSwitchSeconds);
    // True when a press could send `request` now.
    static bool IsOpen(int request);
    // The server has answered `request`: the wait ends (a hold still runs its time).
    static void Answered(int request);
    // True while some press waits for its answer (the receive side looks no further otherwise).
    static bool Waiting();
    // Every guard open again: a new account starts with none pending.
    static void Reset();

private:
    struct Entry {
        double answerUntil = 0;  // real time until which the press waits for its answer; 0: none
        double holdUntil = 0;    // real time until which the guard stays closed regardless
    };
    static double Now();
    static std::unordered_map<int, Entry>& Entries();
    static inline int waiting_ = 0;  // entries whose answerUntil is set
};

}  // namespace Vantrel

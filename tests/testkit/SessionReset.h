#pragma once
// The client's singletons and statics outlive a test: these put them back as a fresh process
// has them. Every step is harmless where there is nothing to clear, so one reset serves a test
// that only fed the battle world its notices as well as one that ran the whole client.
namespace testkit {

// What a battle leaves behind: its objects and home bases, effects, buffs, scene sounds, the
// object pool, the scoreboard, the battle clock, the kill banner and its queue, the battle's
// players, and the account's battle and reconnect flag.
void ClearBattle();

// The whole session: the current game state exited and dropped, every window hidden, the
// log-out routine run, the battle cleared, the account's ids, map, name and money zeroed, and
// the server choice forgotten.
void LeaveTheSession();

}  // namespace testkit

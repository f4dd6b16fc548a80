#pragma once
// The protocol controller in a battle, fed by the scripted server on 127.0.0.1: the
// project's config tables, small models and effects for them, the battle world's managers,
// the game state at GS_Play, and every static the battle keeps emptied around each test.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "GameLogicFixture.h"
#include "battle/EntityManager.h"
#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"
#include "core/GameState/GameStateType.h"
#include "testkit/EventRecorder.h"

namespace nettest {

// Ids of the scripted battle: the local account and its hero, an ally, an enemy, soldiers
// of both camps and a neutral monster.
constexpr std::uint64_t kLocalAccount = 1001;
constexpr std::uint64_t kLocalHero = 5001, kAllyHero = 5002, kEnemyHero = 5003;
constexpr std::uint64_t kSoldierA = 6001, kSoldierB = 6002, kWolf = 7001;

class BattleNoticeFixture : public GameLogicFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // One frame as the application runs it: the received messages are handed to the
    // controller during the frame's updates, before its routines resume.
    void Frame(double dt = 0.01) override;
    // Hands the message to the controller in the next frame's dispatch, before anything
    // the network delivers in that frame (several queued ones arrive in the same frame).
    void DispatchInNextFrame(std::int32_t id, google::protobuf::Message& msg);

    // Sends one server message (text format) and steps until the client handled it (the
    // frame that dispatched it has run its updates; routines wait for the next one).
    void Send(const std::string& message);
    // The seats and the appear of the three heroes, two soldiers and the wolf.
    void SpawnBattle();
    // Switches the machine's current state without entering it.
    static void SetState(Vantrel::GameState::GameStateType type);

    static std::shared_ptr<Vantrel::GameEntity::Ientity> Entity(std::uint64_t id);
    static engine::Vector3 ModelPos(std::uint64_t id);
    static int StateOf(std::uint64_t id);

    testkit::EventRecorder events;

private:
    void Pump();
    int handled_ = 0;
    float dt_ = 0;
    std::vector<std::pair<std::int32_t, std::string>> pending_;
};

}  // namespace nettest

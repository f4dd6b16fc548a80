/*
 * Puts the protocol controller into a battle and lets tests feed it notices. SetUp lays out
 * tables, models and effects, installs the entity manager and a pump component, then connects to
 * the scripted gate. Notices reach the controller either over that connection, through the network
 * manager's callbacks, or from the pending_ queue; both ways raise handled_, which Send watches to
 * learn that its message was processed. Frame stores the time step before stepping, because the
 * pump's Update calls Pump without arguments.
 */
#include "BattleNoticeFixture.h"

#include <gtest/gtest.h>

#include "battle/BattleingData.h"
#include "battle/EntityFSM.h"
#include "battle/MsgInfoManager.h"
#include "battle/NpcManager.h"
#include "core/Debugger.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/GameComponents.h"
#include "net/NetCodec.h"
#include "testkit/SessionReset.h"
#include "ui/GameUserModel.h"

namespace nettest {

using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::NpcManager;

namespace {

// Runs the fixture's network step among the frame's updates, as the application object does.
class NetworkPump : public engine::Behaviour {
    ENGINE_COMPONENT(NetworkPump)
public:
    // Empty between AddComponent and the assignment in SetUp, hence the check in Update.
    std::function<void()> step;
    void Update() override {
        if (step) step();
    }
};

// The name goes into the text unescaped, so it must hold no quote, ampersand or angle bracket.
std::string Model(const std::string& name) {
    return "<Object name=\"" + name + "\"><Object name=\"hitpoint\" position=\"0,1,0\"/>"
           "<Object name=\"buffpoint\" position=\"0,2,0\"/><Object name=\"point\" position=\"0,1.5,0\"/></Object>";
}

}  // namespace

void BattleNoticeFixture::SetUp() {
    GameLogicFixture::SetUp();
    Vantrel::RegisterGameComponents();
    // The project's tables under this test's own files (models, effects, the tips above).
    const std::string mine = resources_.str();
    UseProjectResources();
    engine::Resources::AddOverlay(mine);
    for (const char* name : {"Warrior", "Mage", "Guardian", "Soldier_Melee_A", "Soldier_Melee_B", "Monster_Wolf",
                             "Tower_A", "Tower_B", "Base_A", "Base_B"})
        WriteResource(std::string("Monsters/") + name + ".prefab", Model(name));
    for (const char* effect : {"release/Mage_fireball", "release/Mage_blizzard", "release/Mage_channel",
                               "hit/hit_blade", "release/Warrior_charge_start", "release/Warrior_charge_end"})
        WriteResource(std::string("effect/skill/") + effect + ".prefab", "<Object name=\"fx\"/>");
    WriteResource("effect/skill/buff/slow.prefab", "<Object name=\"slow\"/>");
    WriteResource("effect/other/shengji.prefab", "<Object name=\"shengji\"/>");
    // Comes after the writes above, so the rescan happens with the models and effects already in
    // place.
    engine::Resources::ClearOverlays();
    engine::Resources::AddOverlay(mine);
    engine::Resources::Rescan();
    // The fixture's tip rows stand in for the project's message table: no kill sentences.
    WriteResource("Config/MsgCfg.xml", "<MsgCfg></MsgCfg>");

    // The function-local static runs the constructor at most once per process and nothing here
    // deletes the object, so later tests reuse it.
    if (!NpcManager::Instance) {
        static NpcManager* npcs = new NpcManager();
        (void)npcs;
    }
    // Both managers must be one object, so that what is done through EntityManager::Instance
    // reaches the NpcManager.
    EntityManager::Instance = NpcManager::Instance;
    testkit::ClearBattle();
    engine::GameObject* pump = engine::GameObject::Create("NetworkPump");
    engine::DontDestroyOnLoad(pump);
    // The closure keeps a raw pointer to the fixture, so the pump may only run while the fixture
    // is alive.
    pump->AddComponent<NetworkPump>()->step = [this] { Pump(); };
    Vantrel::Model::GameUserModel::Instance().GameUserGUID = kLocalAccount;
    SetState(Vantrel::GameState::GameStateType::GS_Play);
    // An ASSERT inside a helper returns from that helper alone; the wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartServer(kQuietGate));
    // The controller as the network manager calls it, counting the messages handed over.
    Vantrel::Network::NetworkManager::Controller c;
    // The count rises before the handler runs, so a notice whose handler throws still counts as
    // handled and Send does not wait in vain.
    c.HandleNetMsg = [this](std::span<const std::uint8_t> body, std::int32_t id) {
        ++handled_;
        CGLCtrl_GameLogic::Instance().HandleNetMsg(body, id);
    };
    c.GameLogin = [] { CGLCtrl_GameLogic::Instance().GameLogin(); };
    c.EmsgTocsAskReconnect = [] { CGLCtrl_GameLogic::Instance().EmsgTocsAskReconnect(); };
    // Installed before ConnectGate, so that the messages of the connection itself already find the
    // callbacks.
    Vantrel::Network::NetworkManager::Instance().SetController(std::move(c));
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
}

void BattleNoticeFixture::TearDown() {
    testkit::ClearBattle();
    Vantrel::GameState::GameStateManager::Instance().currentState = nullptr;
    GameLogicFixture::TearDown();
}

void BattleNoticeFixture::Frame(double dt) {
    dt_ = static_cast<float>(dt);
    Step(dt);
}

void BattleNoticeFixture::Pump() {
    // The batch is moved out first: a message queued while these are handled waits for the next
    // frame and cannot disturb the loop. The clear is needed because a moved-from vector has no
    // guaranteed content.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, body] : pending) {
        ++handled_;
        // One throwing handler must not cost the rest of the batch, and the logged id is what
        // tests look for.
        try {
            CGLCtrl_GameLogic::Instance().HandleNetMsg(
                {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, id);
        } catch (...) {
            Debugger::LogError("Handle Error msgid: " + std::to_string(id));
        }
    }
    // Runs after the queue, which puts queued messages ahead of those the network delivers in this
    // frame.
    Vantrel::Network::NetworkManager::Instance().Update(dt_);
}

// Encodes at once, so the caller may change and reuse the message object right after the call.
void BattleNoticeFixture::DispatchInNextFrame(std::int32_t id, google::protobuf::Message& msg) {
    pending_.emplace_back(id, Vantrel::Network::NetCodec::Encode(msg));
}

void BattleNoticeFixture::SetState(Vantrel::GameState::GameStateType type) {
    auto& machine = Vantrel::GameState::GameStateManager::Instance();
    machine.currentState = machine.getState(type);
}

// Remembers the count before injecting and steps until it rises. A notice still waiting in
// pending_ would raise it too early, so the queue should be empty here.
void BattleNoticeFixture::Send(const std::string& message) {
    const int before = handled_;
    ASSERT_NO_FATAL_FAILURE(Inject("send " + message));
    ASSERT_TRUE(StepUntil([&] { return handled_ > before; })) << message;
}

// Sends the seats before the objects. Each hero's masterguid names a seat's guid and its camp
// equals that seat's pos, so the ally is in camp 3 and the enemy in camp 2; the soldiers and the
// wolf have no masterguid.
void BattleNoticeFixture::SpawnBattle() {
    Send(R"(BattleSeatPosInfo {
      posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true headid: 1 gold: 5000 }
      posinfo { pos: 3 guid: 1002 nickname: "Dorn" headid: 2 gold: 3000 }
      posinfo { pos: 2 guid: 1003 nickname: "Mira" headid: 3 gold: 3000 } })");
    Send(R"(GOAppear {
      info { masterguid: 1001 objguid: 5001 camp: 1 pos { x: 2000 z: 2000 } dir { angle: 0 } obj_type: ObjType_Hero obj_type_id: 10002 }
      info { masterguid: 1002 objguid: 5002 camp: 3 pos { x: 2000 z: 2600 } dir { angle: 0 } obj_type: ObjType_Hero obj_type_id: 10001 }
      info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 8000 z: 8000 } dir { angle: 31416 } obj_type: ObjType_Hero obj_type_id: 10003 }
      info { objguid: 6001 camp: 1 pos { x: 3000 z: 3000 } dir { angle: 7854 } obj_type: ObjType_NPC obj_type_id: 20001 }
      info { objguid: 6002 camp: 2 pos { x: 7000 z: 7000 } dir { angle: -23562 } obj_type: ObjType_NPC obj_type_id: 20002 }
      info { objguid: 7001 camp: 0 pos { x: 5000 z: 2000 } dir { angle: 15708 } obj_type: ObjType_NPC obj_type_id: 21001 } })");
}

std::shared_ptr<Vantrel::GameEntity::Ientity> BattleNoticeFixture::Entity(std::uint64_t id) {
    return EntityManager::Find(id);
}

// Gives (-1, -1, -1) both for an unknown id and for an entity without a model.
engine::Vector3 BattleNoticeFixture::ModelPos(std::uint64_t id) {
    auto e = Entity(id);
    return e && e->realObject ? e->realObject->transform()->position() : engine::Vector3(-1, -1, -1);
}

// Gives -2 for an unknown id, so a missing entity fails a state comparison instead of crashing the
// test.
int BattleNoticeFixture::StateOf(std::uint64_t id) {
    auto e = Entity(id);
    return e ? e->StateValue() : -2;
}

}  // namespace nettest

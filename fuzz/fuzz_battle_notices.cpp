// Battle notices as a scene server could send them, handed to the protocol controller in a
// running battle (heroes, soldiers and a monster in sight, the battle state current), a
// few frames stepped after each so that next-frame skill models and level rises run too.
// Any input must leave the client running: handlers may stop with an error (the dispatch
// logs it), never crash or corrupt memory.
//
// Input: records of [id byte][length byte][body]; the id byte picks one of the battle
// notice ids, or one of the notices of any state whose numbers the client computes with
// (the ping answer, the server-clock offset, rune slots).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityManager.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "game/GameComponents.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetCodec.h"
#include "net/NetMessageTable.h"
#include "ui/GameUserModel.h"

namespace {

// The battle notices of the table of received messages, then the notices of any state whose
// numbers the client computes with.
const std::vector<std::int32_t>& BattleIds() {
    using Vantrel::Network::NetMessageTable;
    static const std::vector<std::int32_t> ids = [] {
        std::vector<std::int32_t> v = NetMessageTable::ReceivedIds({Vantrel::Network::ReceivedSubject::Battle});
        v.insert(v.end(), {GSToGC::eMsgToGCFromGS_GCAskPingRet, GSToGC::eMsgToGCFromGS_NotifyHeroList,
                           GSToGC::eMsgToGCFromGS_NotifyRunesList, GSToGC::eMsgToGCFromGS_UnloadRune});
        return v;
    }();
    return ids;
}

engine::ManualClock* g_clock = nullptr;

void Dispatch(std::int32_t id, std::span<const std::uint8_t> body) {
    try {
        CGLCtrl_GameLogic::Instance().HandleNetMsg(body, id);
    } catch (...) {
        // The network manager's dispatch logs these and goes on.
    }
}

template <class M>
void Send(std::int32_t id, M& msg) {
    const std::string body = Vantrel::Network::NetCodec::Encode(msg);
    Dispatch(id, {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
}

void Step() {
    g_clock->Advance(1.0 / 30);
    engine::Runtime::Get().Step();
}

// Three heroes, two soldiers and a monster, as the battle's appear notices bring them.
void Populate() {
    GSToGC::GOAppear appear;
    const struct {
        std::uint64_t master, guid;
        int camp, x, z;
        GSToGC::ObjType type;
        std::uint32_t typeId;
    } objects[] = {{1001, 5001, 1, 2000, 2000, GSToGC::ObjType_Hero, 10002},
                   {1002, 5002, 3, 2000, 2600, GSToGC::ObjType_Hero, 10001},
                   {1003, 5003, 2, 8000, 8000, GSToGC::ObjType_Hero, 10003},
                   {0, 6001, 1, 3000, 3000, GSToGC::ObjType_NPC, 20001},
                   {0, 6002, 2, 7000, 7000, GSToGC::ObjType_NPC, 20002},
                   {0, 7001, 0, 5000, 2000, GSToGC::ObjType_NPC, 21001}};
    for (const auto& o : objects) {
        auto* info = appear.add_info();
        info->set_masterguid(o.master);
        info->set_objguid(o.guid);
        info->set_camp(o.camp);
        info->mutable_pos()->set_x(o.x);
        info->mutable_pos()->set_z(o.z);
        info->mutable_dir()->set_angle(0);
        info->set_obj_type(o.type);
        info->set_obj_type_id(o.typeId);
    }
    Send(12, appear);
}

void Reset() {
    // As a connection loss clears the battle: effects and models back to the pool.
    Vantrel::Effect::EffectManager::Instance().DestroyAllEffect();
    auto& buffs = Vantrel::Skill::BuffManager::Instance();
    for (std::uint32_t id : buffs.buffDict.Keys()) buffs.RemoveBuff(id);
    Vantrel::GameEntity::EntityManager::DestoryAllEntity();
    for (std::uint64_t id : Vantrel::GameEntity::EntityManager::AllEntitys.Keys())
        Vantrel::GameEntity::EntityManager::HandleDelectEntity(id);
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    players->AccountDic.Clear();
    players->LocalPlayer.reset();
    players->LocalAccount.reset();
    Populate();
}

bool Init() {
    engine::Log::SetStderr(false);
    auto clock = std::make_unique<engine::ManualClock>();
    g_clock = clock.get();
    engine::Time::SetClock(std::move(clock));
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    engine::Resources::SetRoot(src ? std::string(src) + "/resources" : std::string("resources"));
    engine::Settings::SetDirectory("/tmp/vantrel-fuzz-battle");
    Vantrel::RegisterGameComponents();
    static auto* players = new Vantrel::GameEntity::PlayerManager();
    static auto* npcs = new Vantrel::GameEntity::NpcManager();
    (void)players;
    (void)npcs;
    Vantrel::Model::GameUserModel::Instance().GameUserGUID = 1001;
    auto& machine = Vantrel::GameState::GameStateManager::Instance();
    machine.currentState = machine.getState(Vantrel::GameState::GameStateType::GS_Play);
    CGLCtrl_GameLogic::Instance();
    Step();
    Reset();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Init();
    (void)ready;
    std::span<const std::uint8_t> rest(data, size);
    while (rest.size() >= 2) {
        const std::vector<std::int32_t>& ids = BattleIds();
        const std::int32_t id = ids[rest[0] % ids.size()];
        const std::size_t n = std::min<std::size_t>(rest[1], rest.size() - 2);
        Dispatch(id, rest.subspan(2, n));
        rest = rest.subspan(2 + n);
    }
    // Next-frame skill models, the level routine's later steps, the entities' own steps.
    for (int i = 0; i < 4; ++i) Step();
    // Keep the battle small and alive: the same objects again when inputs thinned it out
    // or appear notices grew it.
    const std::size_t count = Vantrel::GameEntity::EntityManager::AllEntitys.Count();
    if (count < 6 || count > 64 || Vantrel::Effect::EffectManager::m_EffectMap.Count() > 256) Reset();
    return 0;
}

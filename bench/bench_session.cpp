// A long session: twenty battles, one after the other, in one process, as a player plays
// them. The client boots as the executable boots it, against the scripted game server (the
// program vantrel-gameserver, in a process of its own, on 127.0.0.1), logs in once, then for
// each battle: a quick match, the hero, the loading of the battle scene, the battle, its end
// and the score screen, and the way back to the room (the login scene loaded again). In each
// battle 200 soldiers and 10 monsters appear (their ids new in every battle, as a server
// gives them), run and are hit, and the monsters speak their lines; for 150 measured frames
// the client takes 500 battle notices a frame.
//
// For each battle it prints the measured frames' median and mean time, the preload work list
// and the voice-line sources during the battle, and, back in the room, the heap in use and
// what the client still holds: scene objects, entities, voice-line sources, registered guide
// buttons, bus listeners. A long session is flat when these stay the same from the second
// battle on.
//   bench_session [BATTLES]
// Instructions per measured frame, battle by battle (repeatable where times are not):
//   scripts/bench-instructions bench_session
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VANTREL_CALLGRIND 1
#endif

#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "app/ClientApp.h"
#include "battle/EntityManager.h"
#include "config/ReadPreLoadConfig.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "game/QelVantrel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetCodec.h"
#include "net/NetworkManager.h"
#include "shell/LoginCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/SelectServerData.h"

namespace {

using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;

constexpr int kBattles = 20;
constexpr int kSoldiers = 200;
constexpr int kMonsters = 10;
constexpr int kMeasuredFrames = 150;
constexpr int kNoticesPerFrame = 500;

// The game servers of the session: the demo battle's login, lobby and battle, every rule
// ready to answer again for the next battle.
std::string SessionScript() {
    return R"(
listen login 0
listen balance 0
listen gate 0
set token "bench-token"
on login AskLogin
  send ServerBSAddr { serverinfo { ServerName: "Bench" ServerAddr: "127.0.0.1" ServerPort: ${balance.port} ServerState: 0 } }
on balance OneClinetLogin
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "${token}" user_name: "tester@gate" }
on gate Login
  send HeroList { heroid: 10001 heroid: 10002 heroid: 10003 timeDiff: 0 }
  send UserBaseInfo { guid: 1001 name: "tester" nickname: "Ranger" headid: 1 sex: 1 curgold: 5000 level: 3 }
on gate AskPingSS
  send PingRet { time: ${msg.time} flag: 1 }
on gate AskQuickBattle
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
  send BattleSeatPosInfo {
    posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true ifready: true headid: 1 gold: 5000 }
    posinfo { pos: 3 guid: 1002 nickname: "Dorn" ifready: true headid: 2 gold: 3000 }
    posinfo { pos: 2 guid: 1003 nickname: "Mira" ifready: true headid: 3 gold: 3000 }
  }
  send BattleBaseInfo { battleid: 9001 mapid: 1001 ifReconnect: false }
on gate AskEnterBattle
  send CurBattleChange { ssid: 1 battleid: 9001 mapid: 1001 }
  send BattleStateChange { state: 0 statetimeleft: 30 }
on gate SelectHero
  send GSToGC.HeroInfo { heroposinfo { pos: 1 heroid: ${msg.heroid} } }
  send GSToGC.HeroInfo { heroposinfo { pos: 3 heroid: 10001 } }
  send GSToGC.HeroInfo { heroposinfo { pos: 2 heroid: 10003 } }
  send BattleStateChange { state: 2 statetimeleft: 0 }
on gate LoadComplete
  send BattleStateChange { state: 3 statetimeleft: 0 }
  send BattleDelayTime { delayTime: 3000 }
  send BattleSpanTime { spanTime: ${now} }
  send GOAppear {
    info { masterguid: 1001 objguid: 5001 camp: 1 pos { x: 2000 z: 2000 } dir { angle: 0 } hp: 600 mp: 300 obj_type: ObjType_Hero obj_type_id: 10002 }
    info { masterguid: 1002 objguid: 5002 camp: 3 pos { x: 2000 z: 2600 } dir { angle: 0 } hp: 700 mp: 200 obj_type: ObjType_Hero obj_type_id: 10001 }
    info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 8000 z: 8000 } dir { angle: 31416 } hp: 800 mp: 250 obj_type: ObjType_Hero obj_type_id: 10003 }
  }
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 5002 curhp: 700 maxhp: 700 } hpinfo { guid: 5003 curhp: 800 maxhp: 800 } }
on gate GMCmd where { cmd: "win" }
  send BroadcastBuildingDestory { buildingguid: 2 building_camp: 2 killer_guid: 5001 killer_camp: 1 }
  send BattleFinish { bulidguid: 2 }
  send BroadcastBatteleRes {
    ifwin: true
    resinfo { objguid: 5001 heroid: 10002 nickname: "Ranger" curlevel: 2 killtimes: 1 deadtimes: 0 asstimes: 0 totalcp: 300500 lasthit: 4 camgpid: 1 }
    resinfo { objguid: 5002 heroid: 10001 nickname: "Dorn" curlevel: 1 killtimes: 0 deadtimes: 0 asstimes: 1 totalcp: 120000 lasthit: 2 camgpid: 3 }
    resinfo { objguid: 5003 heroid: 10003 nickname: "Mira" curlevel: 1 killtimes: 0 deadtimes: 1 asstimes: 0 totalcp: 90000 lasthit: 1 camgpid: 2 }
  }
  send BroadcastBattelePersonalRes { got_gold: 120 old_lv: 3 old_exp: 150 cur_lv: 4 cur_exp: 20 got_exp: 170 }
on gate AskReEnterRoom
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
)";
}

// Notices handed to the protocol controller as the network manager hands them over.
struct Notices {
    std::vector<std::pair<std::int32_t, std::string>> bodies;
    template <class M>
    void Add(std::int32_t id, M& msg) {
        bodies.emplace_back(id, Vantrel::Network::NetCodec::Encode(msg));
    }
    void Dispatch() const {
        CGLCtrl_GameLogic& ctrl = CGLCtrl_GameLogic::Instance();
        for (const auto& [id, body] : bodies)
            ctrl.HandleNetMsg({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, id);
    }
};

// The ids of battle `n`'s soldiers and monsters: new in every battle.
std::uint64_t SoldierId(int battle, int i) { return 100000 + static_cast<std::uint64_t>(battle) * 1000 + i; }
std::uint64_t MonsterId(int battle, int i) { return 900000 + static_cast<std::uint64_t>(battle) * 100 + i; }

Notices Appear(int battle) {
    Notices n;
    GSToGC::GOAppear msg;
    for (int i = 0; i < kSoldiers + kMonsters; ++i) {
        const bool monster = i >= kSoldiers;
        auto* info = msg.add_info();
        info->set_objguid(monster ? MonsterId(battle, i - kSoldiers) : SoldierId(battle, i));
        info->set_camp(monster ? 0 : i % 2 ? 1 : 2);
        info->mutable_pos()->set_x(1000 + (i % 20) * 400);
        info->mutable_pos()->set_z(1000 + (i / 20) * 400);
        info->mutable_dir()->set_angle(i * 3700 % 62832);
        info->set_hp(monster ? 900 : 450);
        info->set_obj_type(GSToGC::ObjType_NPC);
        info->set_obj_type_id(monster ? 21001 : 20001);
    }
    n.Add(GSToGC::eMsgToGCFromGS_NotifyGameObjectAppear, msg);
    return n;
}

// What a running battle sends most, for battle `n`'s units: movement, health, mana, and
// hits on the monsters (which may make them speak).
Notices Steady(int battle) {
    Notices n;
    for (int i = 0; i < kNoticesPerFrame; ++i) {
        const int kind = i % 10;
        if (kind == 9) {
            GSToGC::HPChange hp;
            hp.set_guid(MonsterId(battle, i / 10 % kMonsters));
            hp.set_hp(880 - i % 50);
            hp.set_reason(GSToGC::NormalHurt);
            n.Add(GSToGC::eMsgToGCFromGS_NotifyHPChange, hp);
        } else if (kind < 5) {
            GSToGC::RunningState run;
            run.set_objguid(SoldierId(battle, i % kSoldiers));
            run.mutable_pos()->set_x(1000 + (i % 20) * 400);
            run.mutable_pos()->set_z(1000 + (i / 20 % 10) * 400);
            run.mutable_dir()->set_angle(i * 3700 % 62832);
            run.set_movespeed(300 + i % 50);
            n.Add(GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState, run);
        } else if (kind < 8) {
            GSToGC::HPChange hp;
            hp.set_guid(SoldierId(battle, i % kSoldiers));
            hp.set_hp(400 - i % 300);
            hp.set_reason(GSToGC::NormalHurt);
            n.Add(GSToGC::eMsgToGCFromGS_NotifyHPChange, hp);
        } else {
            GSToGC::MpChange mp;
            mp.set_guid(5001);
            mp.set_mp(100 + i % 50);
            n.Add(GSToGC::eMsgToGCFromGS_NotifyMPChange, mp);
        }
    }
    return n;
}

// Every measured frame runs through this one call (see scripts/bench-instructions).
template <class F>
__attribute__((noinline)) void MeasuredFrame(F& frame) {
    frame();
}

std::size_t HeapInUse() {
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

std::size_t BusListeners() {
    std::size_t n = 0;
    for (int id = -9000; id < 400; ++id) n += EventCenter::ListenerCount(static_cast<EGameEvent>(id));
    return n;
}

class Session {
public:
    bool Start(const std::string& resources, const std::string& data, const std::string& serverProgram) {
        serverProgram_ = serverProgram;
        auto c = std::make_unique<engine::ManualClock>();
        clock_ = c.get();
        engine::Time::SetClock(std::move(c));
        if (!StartServer(data)) return false;
        vantrel_app::Options o;
        o.resources = resources;
        o.dataDir = data;
        o.loginHost = "127.0.0.1";
        o.loginPort = loginPort_;
        app_ = std::make_unique<vantrel_app::ClientApp>(o);
        if (!app_->Boot()) return Fail("the client does not boot");
        Vantrel::Network::NetworkManager::Instance().onMessageSent = [this](std::int32_t id) {
            if (id == GCToSS::eMsgToGSToSSFromGC_AskPingSS) ++pings_;
        };
        onPing_ = Callback<Vantrel::CEvent>(this, [this](const Vantrel::CEvent&) {
            if (pings_ > 0) --pings_;
        });
        onLost_ = Callback<>(this, [this] { pings_ = 0; });
        EventCenter::AddListener(EGameEvent::eGameEvent_SSPingInfo, onPing_);
        EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, onLost_);
        if (!WaitFor([] { return In(GameStateType::GS_Login); })) return Fail("no login screen");
        Vantrel::Ctrl::LoginCtrl::Instance().Login("tester", "secret");
        if (!WaitFor([] { return Vantrel::GameData::SelectServerData::Instance().serverInfoDic.Count() == 1; }))
            return Fail("no server list");
        Vantrel::Ctrl::LoginCtrl::Instance().GamePlay();
        if (!WaitFor([] { return In(GameStateType::GS_Lobby); })) return Fail("no lobby");
        return true;
    }
    void Stop() {
        EventCenter::RemoveListener(EGameEvent::eGameEvent_SSPingInfo, onPing_);
        EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail, onLost_);
        Vantrel::Network::NetworkManager::Instance().onMessageSent = nullptr;
        if (app_) app_->Shutdown();
        if (serverPid_ > 0) {
            kill(serverPid_, SIGTERM);
            waitpid(serverPid_, nullptr, 0);
            serverPid_ = -1;
        }
        if (serverOut_) std::fclose(serverOut_);
        serverOut_ = nullptr;
    }

    struct Figures {
        double medianUs = 0, meanUs = 0;
        std::size_t heap = 0, objects = 0, entities = 0, voices = 0, guideButtons = 0, listeners = 0;
        std::size_t preloadInBattle = 0, voicesInBattle = 0;
    };

    // One battle, from the quick match to the room after the score screen.
    bool Battle(int n, Figures& out) {
        if (auto* app = QelVantrel::Instance.get()) app->IsQuickBattle = true;
        CGLCtrl_GameLogic::Instance().QuickBattle(1001);
        if (!WaitFor([] { return In(GameStateType::GS_Hero); })) return Fail("no hero selection");
        CGLCtrl_GameLogic::Instance().EmsgToss_AskSelectHero(10002);
        if (!WaitFor([] { return In(GameStateType::GS_Play) && Vantrel::GameEntity::EntityManager::Find(5003); }))
            return Fail("no battle");
        Appear(n).Dispatch();
        const Notices steady = Steady(n);
        auto frame = [&] {
            steady.Dispatch();
            Frame(1.0 / 30);
        };
        for (int i = 0; i < 60; ++i) {
            Answered();
            frame();
        }
        std::vector<double> times;
        out.preloadInBattle = ReadPreLoadConfig::Instance().allFiles.size();
#ifdef VANTREL_CALLGRIND
        CALLGRIND_ZERO_STATS;
#endif
        for (int i = 0; i < kMeasuredFrames; ++i) {
            Answered();  // time passes only once the pings are answered (not measured)
            const auto start = std::chrono::steady_clock::now();
            MeasuredFrame(frame);
            times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
#ifdef VANTREL_CALLGRIND
        const std::string dump = "battle " + std::to_string(n);
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
#endif
        out.voicesInBattle = Vantrel::AudioManager::HasInstance() ? Vantrel::AudioManager::Instance().HeroLinesAudioDict.Count() : 0;
        std::sort(times.begin(), times.end());
        out.medianUs = times[times.size() / 2];
        double sum = 0;
        for (double t : times) sum += t;
        out.meanUs = sum / static_cast<double>(times.size());

        CGLCtrl_GameLogic::Instance().EmsgToss_eMsgToGSToCSFromGC_GMCmd("win");
        if (!WaitFor([] { return In(GameStateType::GS_Over); })) return Fail("the battle does not end");
        for (int i = 0; i < 190; ++i) {  // the score screen, then back to the room
            Answered();
            Frame(0.1);
        }
        if (!WaitFor([] { return In(GameStateType::GS_Room); })) return Fail("not back in the room");
        for (int i = 0; i < 30; ++i) {
            Answered();
            Frame(1.0 / 30);
        }
        out.heap = HeapInUse();
        out.objects = engine::Runtime::Get().objectCount();
        out.entities = Vantrel::GameEntity::EntityManager::AllEntitys.Count();
        out.voices = Vantrel::AudioManager::HasInstance() ? Vantrel::AudioManager::Instance().HeroLinesAudioDict.Count() : 0;
        out.guideButtons = Vantrel::Model::UIGuideModel::Instance().UiGuideButtonGameObjectList.size();
        out.listeners = BusListeners();
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // The server program with the session's script; its first lines name its ports.
    bool StartServer(const std::string& data) {
        const std::string path = data + "/session.script";
        std::ofstream(path) << SessionScript();
        int out[2];
        if (pipe(out) != 0) return Fail("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args{serverProgram_, path, "--quiet"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&serverPid_, serverProgram_.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            serverPid_ = -1;
            return Fail("cannot start " + serverProgram_);
        }
        serverOut_ = fdopen(out[0], "r");
        char line[256];
        int listening = 0;
        while (listening < 3 && serverOut_ && std::fgets(line, sizeof line, serverOut_)) {
            char name[64];
            int port = 0;
            if (std::sscanf(line, "listening %63s 127.0.0.1 %d", name, &port) != 2) continue;
            ++listening;
            if (std::string(name) == "login") loginPort_ = port;
        }
        if (listening < 3 || loginPort_ == 0) return Fail("the server did not start");
        return true;
    }
    static bool In(GameStateType t) {
        auto* s = GameStateManager::Instance().GetCurState();
        return s && s->GetStateType() == t;
    }
    bool Fail(const std::string& why) {
        error_ = why;
        return false;
    }
    void Frame(double dt) {
        clock_->Advance(dt);
        app_->Frame();
    }
    // Frames on a standing clock until every ping sent has its answer.
    void Answered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pings_ > 0 && std::chrono::steady_clock::now() < deadline) app_->Frame();
    }
    bool WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Answered();
            Frame(0.02);
        }
        return true;
    }

    engine::ManualClock* clock_ = nullptr;
    std::string serverProgram_;
    pid_t serverPid_ = -1;
    std::FILE* serverOut_ = nullptr;
    int loginPort_ = 0;
    std::unique_ptr<vantrel_app::ClientApp> app_;
    int pings_ = 0;
    Callback<Vantrel::CEvent> onPing_;
    Callback<> onLost_;
    std::string error_;
};

}  // namespace

// The project's content, but for the neutral monster 21001 that speaks lines when hit (the
// shipped table gives it none): an overlay of the NPC table with that row's lines.
bool WriteSpeakingMonsters(const std::string& resources, const std::filesystem::path& overlay) {
    std::ifstream in(resources + "/Config/NPCCfg.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    const auto row = table.find("un32ID=\"21001\"");
    if (row == std::string::npos) return false;
    for (const auto& [field, value] : {std::pair<std::string, std::string>{"n32Script1Rate", "100000,100000"},
                                       {"un32Script1", "AltarSoldier_Wolf_voice,AltarSoldier_Golem_voice"}}) {
        const std::string old = "<" + field + ">0</" + field + ">";
        const auto at = table.find(old, row);
        if (at == std::string::npos) return false;
        table.replace(at, old.size(), "<" + field + ">" + value + "</" + field + ">");
    }
    std::filesystem::create_directories(overlay / "Config");
    std::ofstream(overlay / "Config/NPCCfg.xml") << table;
    engine::Resources::AddOverlay(overlay.string());
    return true;
}

int main(int argc, char** argv) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const int battles = argc > 1 ? std::max(1, std::atoi(argv[1])) : kBattles;
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    const std::string resources = std::string(src ? src : VANTREL_SOURCE_DIR) + "/resources";
    const auto data = std::filesystem::temp_directory_path() / ("vantrel-bench-session-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    // The client's log lines go to a file of the run (the account link, which has no server
    // here, reports every try), not between the figures.
    engine::Log::SetStderr(false);
    engine::Log::SetFile((data / "client.log").string());
    Session session;
    int status = 0;
    if (!WriteSpeakingMonsters(resources, data / "content")) {
        std::fprintf(stderr, "bench_session: no monster 21001 in %s\n", resources.c_str());
        status = 1;
    } else if (!session.Start(resources, data.string(), VANTREL_GAMESERVER)) {
        std::fprintf(stderr, "bench_session: %s\n", session.error().c_str());
        status = 1;
    } else {
        std::printf("%d battles of %d soldiers and %d monsters; %d frames of %d notices measured in each\n", battles,
                    kSoldiers, kMonsters, kMeasuredFrames, kNoticesPerFrame);
        std::printf("%6s %10s %10s %8s %7s | back in the room: %8s %8s %8s %7s %8s %9s\n", "battle", "median_us",
                    "mean_us", "preload", "voices", "heap_kb", "objects", "entities", "voices", "buttons", "listeners");
        for (int n = 1; n <= battles; ++n) {
            Session::Figures f;
            if (!session.Battle(n, f)) {
                std::fprintf(stderr, "bench_session: battle %d: %s\n", n, session.error().c_str());
                status = 1;
                break;
            }
            std::printf("%6d %10.1f %10.1f %8zu %7zu | %26.1f %8zu %8zu %7zu %8zu %9zu\n", n, f.medianUs, f.meanUs,
                        f.preloadInBattle, f.voicesInBattle, static_cast<double>(f.heap) / 1024, f.objects, f.entities,
                        f.voices, f.guideButtons, f.listeners);
            std::fflush(stdout);
        }
    }
    session.Stop();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}

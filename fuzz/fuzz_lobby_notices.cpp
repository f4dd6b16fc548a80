// Lobby notices as a central server could send them, handed to the protocol controller in a
// logged-in lobby with its windows open (lobby, home page, mail, friends, chat, system
// notices, the rune windows, the battle page, the team, the sign-in and tasks, the market),
// a frame stepped after each input so that the windows redraw what the notices changed.
// Any input must leave the client running: handlers may stop with an error (the dispatch
// logs it), never crash, corrupt memory, stall or grow without bound.
//
// Input: records of [id byte][length, two bytes little-endian][body]; the id byte picks one
// of the lobby-side notice ids (account, heroes, rooms, social, mail, tasks, notices,
// market, runes, guides).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/SystemNoticeData.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "core/VantrelUI.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "game/GameComponents.h"
#include "lobby/heroes/HeroDatumCtrl.h"
#include "lobby/market/MarketCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/runes/RuneCombineCtrl.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/ChatTaskCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailCtrl.h"
#include "lobby/social/MailModel.h"
#include "lobby/social/SocialCtrl.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetMessageTable.h"
#include "shell/DailyBonusCtrl.h"
#include "shell/HomePageCtrl.h"
#include "shell/LobbyCtrl.h"
#include "shell/SystemNoticeCtrl.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

namespace {

// The account, social and reply notices of the table of received messages, and the two battle
// notices the lobby reads (seats and goods), ascending. The connection notices stay out: their
// handlers open connections to the addresses the bodies name.
const std::vector<std::int32_t>& LobbyIds() {
    using Vantrel::Network::NetMessageTable;
    using Vantrel::Network::ReceivedSubject;
    static const std::vector<std::int32_t> ids = [] {
        std::vector<std::int32_t> v =
            NetMessageTable::ReceivedIds({ReceivedSubject::Account, ReceivedSubject::Social, ReceivedSubject::Reply});
        v.insert(v.end(), {GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo, GSToGC::eMsgToGCFromGS_NotifyGoodsInf});
        std::sort(v.begin(), v.end());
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

void Step() {
    g_clock->Advance(1.0 / 30);
    engine::Runtime::Get().Step();
    Vantrel::View::WindowManager::Instance().Update(1.0f / 30);
}

// The windows a player could have open in the lobby, shown again when a notice closed one.
void OpenWindows() {
    Vantrel::Ctrl::LobbyCtrl::Instance().Enter();
    Vantrel::Ctrl::HomePageCtrl::Instance().Enter();
    Vantrel::Ctrl::MailCtrl::Instance().Enter();
    Vantrel::Ctrl::SocialCtrl::Instance().Enter();
    Vantrel::Ctrl::ChatTaskCtrl::Instance().Enter(5005);
    Vantrel::Ctrl::SystemNoticeCtrl::Instance().Enter();
    Vantrel::Ctrl::RuneEquipCtrl::Instance().Enter();
    Vantrel::Ctrl::RuneCombineCtrl::Instance().Enter();
    EventCenter::Broadcast(EGameEvent::eGameEvent_RuneRefeshWindowEnter);
    Vantrel::Ctrl::BattleCtrl::Instance().Enter();
    Vantrel::Ctrl::TeamMatchCtrl::Instance().Enter();
    Vantrel::Ctrl::DailyBonusCtrl::Instance().Enter();
    Vantrel::Ctrl::MarketCtrl::Instance().Enter();
    Vantrel::Ctrl::MarketHeroListCtrl::Instance().Enter();
    Vantrel::Ctrl::HeroDatumCtrl::Instance().Enter();
}

// Keeps the lobby's stores within what a run can hold: once one grew past its share they
// start again, as a log-out empties them.
void KeepSmall() {
    auto& mail = Vantrel::Model::MailModel::Instance();
    auto& friends = Vantrel::GameEntity::FriendManager::Instance();
    auto& notices = SystemNoticeData::Instance();
    auto& user = Vantrel::Model::GameUserModel::Instance();
    auto& tasks = Vantrel::Ctrl::DailyBonusCtrl::Instance();
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (mail.mailList.size() > 2000) mail.Clear();
    std::size_t lines = 0;
    for (const auto& [id, chat] : friends.AllTalkDic) lines += chat ? chat->MsgInfo.size() : 0;
    if (friends.AllFriends.Count() + friends.AllBlackDic.Count() + friends.AllTalkDic.Count() > 2000 || lines > 2000)
        friends.DelAllList();
    if (notices.systemNotList.size() > 2000) notices.Clear();
    if (user.CanChooseHeroList.size() > 2000) user.CanChooseHeroList.clear();
    if (tasks.mDailyTaskDic.Count() + tasks.mInfiniteTaskDic.Count() > 2000) {
        tasks.mDailyTaskDic.Clear();
        tasks.mInfiniteTaskDic.Clear();
    }
    if (players && players->AccountDic.Count() > 64) players->AccountDic.Clear();
}

bool Init() {
    engine::Log::SetStderr(false);
    auto clock = std::make_unique<engine::ManualClock>();
    g_clock = clock.get();
    engine::Time::SetClock(std::move(clock));
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    engine::Resources::SetRoot(src ? std::string(src) + "/resources" : std::string("resources"));
    engine::Settings::SetDirectory("/tmp/vantrel-fuzz-lobby");
    Vantrel::RegisterGameComponents();
    engine::Screen::SetResolution(1280, 720);
    // The persistent UI root with its camera, under which every window's layout is built.
    engine::GameObject* root = engine::GameObject::Create("VantrelUI");
    root->AddComponent<VantrelUI>();
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->transform()->SetParent(root->transform(), false);
    cam->AddComponent<engine::ui::UICamera>();
    static auto* players = new Vantrel::GameEntity::PlayerManager();
    (void)players;
    auto& user = Vantrel::Model::GameUserModel::Instance();
    user.GameUserGUID = 1001;
    user.GameUserNick = "Ranger";
    user.UserLevel = 30;
    auto& machine = Vantrel::GameState::GameStateManager::Instance();
    machine.currentState = machine.getState(Vantrel::GameState::GameStateType::GS_Lobby);
    Vantrel::View::WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
    CGLCtrl_GameLogic::Instance();
    Step();
    OpenWindows();
    Step();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Init();
    (void)ready;
    std::span<const std::uint8_t> rest(data, size);
    while (rest.size() >= 3) {
        const std::vector<std::int32_t>& ids = LobbyIds();
        const std::int32_t id = ids[rest[0] % ids.size()];
        const std::size_t length = static_cast<std::size_t>(rest[1]) | static_cast<std::size_t>(rest[2]) << 8;
        const std::size_t n = std::min<std::size_t>(length, rest.size() - 3);
        Dispatch(id, rest.subspan(3, n));
        rest = rest.subspan(3 + n);
    }
    // The windows redraw, time-driven effects and tips move on.
    for (int i = 0; i < 2; ++i) Step();
    KeepSmall();
    OpenWindows();
    Step();
    return 0;
}

// The log-out routine every log-off path runs (GameMethod::LogOutToLogin). It clears what
// belongs to the account that leaves, in every folder, so that the next account to log in
// in the same process starts from what a fresh start gives it: its own server's messages
// build its lists, and nothing of the last account is shown or reported for it.
#include "game/GameComponents.h"

#include "battle/BattleingData.h"
#include "battle/BuffManager.h"
#include "battle/EntityManager.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/SystemNoticeData.h"
#include "core/AppShell.h"
#include "core/GameLog.h"
#include "core/GameMethod.h"
#include "core/PressGuard.h"
#include "hud/AltarData.h"
#include "hud/DeathCtrl.h"
#include "hud/ScoreCtrl.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/InviteCtrl.h"
#include "lobby/social/MailModel.h"
#include "lobby/social/SocialWindow.h"
#include "net/NetworkConfig.h"
#include "net/NetworkManager.h"
#include "shell/DailyBonusCtrl.h"
#include "shell/PresonInfoCtrl.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/SecondaryGuideManager.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"
#include "ui/WindowManager.h"

namespace Vantrel {

namespace {

// The single instance when something has made it; clearing creates nothing.
template <typename T>
T* IfMade() {
    return T::HasInstance() ? &T::Instance() : nullptr;
}

// What the account built beyond the players of its battles: its lobby, its battle's
// results, its guides and its links' identities.
void ClearAccountState() {
    using namespace Vantrel::Ctrl;
    if (auto* c = IfMade<HeroCtrl>()) c->Clear();
    if (auto* c = IfMade<TeamMatchCtrl>()) c->Clear();
    if (auto* c = IfMade<InviteCtrl>()) c->Clear();
    if (auto* c = IfMade<BattleCtrl>()) c->mRoomList.Clear();
    if (auto* c = IfMade<MarketHeroListCtrl>()) {
        c->SetSelectGoods(0);
        c->SetRootGoods(0);
    }
    if (auto* invite = IfMade<InviteOtherPlayer>()) {
        invite->RoomID = 0;
        invite->PassWord.clear();
        invite->PassWordLength = 0;
        invite->NiceName.clear();
    }
    if (auto* c = IfMade<ScoreCtrl>()) c->Clear();
    if (auto* c = IfMade<DeathCtrl>()) c->Clear();
    if (auto* c = IfMade<DailyBonusCtrl>()) c->Clear();
    if (auto* c = IfMade<PresonInfoCtrl>()) c->Clear();

    // The friend store's other lists: query results and the friends to invite to a room.
    auto& friends = Vantrel::GameEntity::FriendManager::Instance();
    friends.AllSearch.Clear();
    friends.RoomInvite.Clear();
    // The social window keeps its layout while hidden: its rows go with the store's.
    if (auto* windows = IfMade<Vantrel::View::WindowManager>())
        if (auto* social = windows->GetWindow<Vantrel::View::SocialWindow>(EWindowType::EWT_SocialWindow))
            social->ClearForLogOut();

    // A battle left by a log-out: its buffs and its scoreboard.
    Vantrel::Skill::BuffManager::Instance().Clear();
    BattleingData::Instance().ClearAllGoods();
    BattleingData::Instance().ClearAllBattleData();
    if (auto* help = IfMade<Vantrel::GuideDate::SecondaryGuideManager>()) help->CleanAll();

    // The guides: the lobby guide's lines, the module chain's steps and the progress.
    Vantrel::GuideDate::IGuideTaskManager::Instance().Clear();
    if (auto* chain = IfMade<Vantrel::Model::GamePlayGuideModel>()) {
        chain->Clear();
        Vantrel::Ctrl::GamePlayGuideCtrl::Instance().Exit();
    }
    if (auto* guide = IfMade<Vantrel::Model::UIGuideModel>()) guide->ClearProgress();

    // The clicks counted for the account, its quick-battle flag, and who it was on the
    // account link and at the gate.
    if (auto* log = IfMade<GameLog>()) log->Clear();
    if (AppShell* app = AppShell::Current()) app->IsQuickBattle = false;
    Vantrel::Network::NetworkConfig::ACCOUNT_ID = 0;
    Vantrel::Network::NetworkConfig::ACCOUNT_NAME.clear();
    Vantrel::Network::NetworkConfig::PURCHASE_CODE.clear();
    if (auto* login = IfMade<Vantrel::GameData::SelectServerData>()) {
        login->GateServerAdress.clear();
        login->GateServerPort = 0;
        login->GateServerToken.clear();
        login->gateServerUin.clear();
    }
}

}  // namespace

void LogOutRoutine() {
    // Answers to the old account's requests will not come: its presses wait no longer.
    PressGuard::Reset();
    if (auto* players = Vantrel::GameEntity::PlayerManager::Instance) {
        players->AccountDic.Clear();
        if (auto& local = players->LocalPlayer) {
            local->UserGameItemsCount.Clear();
            local->UserGameItemsCoolDown.Clear();
            local->UserGameItems.Clear();
        }
        Vantrel::MsgInfoManager::Instance().RemoveKillMsg();
        AltarData::Instance().DelAllAltar();
        Vantrel::GameEntity::FriendManager::Instance().DelAllList();
        Vantrel::GameEntity::EntityManager::DestoryAllEntity();
        Vantrel::Model::GameUserModel::Instance().Clear();
        Vantrel::Model::MailModel::Instance().Clear();
        SystemNoticeData::Instance().Clear();
        Vantrel::Model::MarketHeroListModel::Instance().Clear();
        Vantrel::Model::MarketRuneListModel::Instance().Clear();
        Vantrel::Model::RuneEquipModel::Instance().Clear();
        // The next account's cards and items come with its own notices.
        Vantrel::Model::GoodsModel::Instance().Clear();
        players->LocalPlayer.reset();
        players->LocalAccount.reset();
    }
    ClearAccountState();
    // Forbidden first: the close reports a lost connection, which must not bring it back.
    auto& net = Vantrel::Network::NetworkManager::Instance();
    net.canReconnect = false;
    net.Close();
}

}  // namespace Vantrel

// The log-out routine clears what belongs to the account that leaves, in every folder, and
// leaves what belongs to the client (the server list, the windows' guide buttons).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BuffManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/GameLog.h"
#include "engine/GameObject.h"
#include "game/GameComponents.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/social/FriendManager.h"
#include "net/NetworkConfig.h"
#include "shell/PresonInfoCtrl.h"
#include "testkit/EngineFixture.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/SelectServerData.h"

namespace {

using Vantrel::Network::NetworkConfig;

// Gives the log-out routine a live PlayerManager and empty config tables. Constructing the manager
// is what makes PlayerManager::Instance point at it; the fixture keeps the ownership.
class LogOutTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ConfigReader::ClearAllTablesForTesting();
        players_ = std::make_unique<Vantrel::GameEntity::PlayerManager>();
    }
    void TearDown() override {
        players_.reset();
        // Instance does not own the manager, so it is nulled by hand once the owner has let go.
        // Otherwise it would still point at the destroyed object when the next test starts.
        Vantrel::GameEntity::PlayerManager::Instance = nullptr;
        ConfigReader::ClearAllTablesForTesting();
        EngineFixture::TearDown();
    }
    std::unique_ptr<Vantrel::GameEntity::PlayerManager> players_;
};

// One kind of data the log-out has to clear: fill puts it in place, cleared reports whether it is
// gone (and whether what should stay is still there), and what names the piece in a failure
// message.
struct AccountPiece {
    const char* what;
    std::function<void()> fill;
    std::function<bool()> cleared;
};

TEST_F(LogOutTest, WhatTheAccountBuiltGoesAndWhatTheClientKeepsStays) {
    // Declared ahead of the table because the lambdas below capture these locals by reference.
    // They are filled in by one lambda and read by another, so they must outlive both calls.
    std::weak_ptr<Vantrel::GameEntity::Ientity> buffed;
    engine::GameObject* button = nullptr;
    auto& login = Vantrel::GameData::SelectServerData::Instance();
    auto& guide = Vantrel::Model::UIGuideModel::Instance();
    auto& lobbyGuide = Vantrel::GuideDate::IGuideTaskManager::Instance();
    auto& friends = Vantrel::GameEntity::FriendManager::Instance();
    auto& person = Vantrel::Ctrl::PresonInfoCtrl::Instance();
    const std::vector<AccountPiece> pieces = {
        {"who it was on the account link (a purchase would be credited to it)",
         [] {
             NetworkConfig::ACCOUNT_ID = 77;
             NetworkConfig::ACCOUNT_NAME = "acc";
             NetworkConfig::PURCHASE_CODE = "code";
         },
         [] { return NetworkConfig::ACCOUNT_ID == 0 && NetworkConfig::ACCOUNT_NAME.empty() && NetworkConfig::PURCHASE_CODE.empty(); }},
        {"who it was at the gate, while the server list stays",
         [&] {
             // Emptying the list first means the check can ask for exactly one server: the one
             // added on the next line, whatever an earlier test left behind.
             login.Clean();  // a list comes whole, as the login server sends it
             login.SetServerList(0, "One", Vantrel::GameData::SelectServerData::ServerState::Fluent, "127.0.0.1", 1);
             login.GateServerAdress = "127.0.0.2";
             login.GateServerPort = 9;
             login.GateServerToken = "token";
             login.gateServerUin = "acc@gate";
         },
         [&] {
             // The four gate fields must be blank while the count is still 1. A routine that
             // simply called Clean would fail on the last condition, as the server would go too.
             return login.GateServerAdress.empty() && login.GateServerPort == 0 && login.GateServerToken.empty() &&
                    login.gateServerUin.empty() && login.serverInfoDic.Count() == 1;
         }},
        {"the clicks counted for the server",
         [] { Vantrel::GameLog::Instance().AddUIEvent(Vantrel::GameLog::UIEventType::UIEventType_Mail); },
         [] { return Vantrel::GameLog::Instance().GetCurtUIEvent() == nullptr; }},
        {"the buffs of its battle, which held its entities",
         [&] {
             // The shared pointer is local to this lambda, so once fill returns the buff is what
             // keeps the entity alive. The weak pointer can then tell whether the log-out really
             // released it; an empty dictionary alone would not prove that.
             auto entity = std::make_shared<Vantrel::GameEntity::Ientity>(5001, Vantrel::GameEntity::EntityCampType::CampTypeA);
             Vantrel::Skill::BuffManager::Instance().AddBuff(1, 1001, 5, entity);
             buffed = entity;
         },
         [&] { return Vantrel::Skill::BuffManager::Instance().buffDict.Count() == 0 && buffed.expired(); }},
        {"the room list and a room's invitation",
         [] {
             Vantrel::Ctrl::BattleCtrl::Instance().AddRoomItem(41, 1002, "Mira", 2, 6, true);
             auto& invite = Vantrel::Ctrl::InviteOtherPlayer::Instance();
             invite.RoomID = 41;
             invite.PassWord = "right";
             invite.NiceName = "Mira";
         },
         [] {
             // The room list and the invitation live in two separate controllers, so both are
             // checked; clearing one does not clear the other.
             const auto& invite = Vantrel::Ctrl::InviteOtherPlayer::Instance();
             return Vantrel::Ctrl::BattleCtrl::Instance().mRoomList.Count() == 0 && invite.RoomID == 0 &&
                    invite.PassWord.empty() && invite.NiceName.empty();
         }},
        {"its personal record",
         [&] { person.SetCurrentDate(1, "Ranger", 3, 0, 0, 20, 12, 45, 7, 9, 30, 4, 33, 5, 3725, 60); },
         [&] {
             // Only a selection of the fields is read back, and the two running flags are
             // included: zeroed hours with a flag still set would leave a timer counting for the
             // next account.
             return person.mGameInning == 0 && person.mWinInning == 0 && person.mKillAll == 0 && person.mIntegral == 0 &&
                    !person.isTimeExtRun && !person.isTimeGoldRun && person.mExpHours == 0;
         }},
        {"its guide progress, while the windows' guide buttons stay",
         [&] {
             // Each value differs from the one expected after log-out, so the check cannot pass by
             // default. GuideType goes from 1 to 3, which means its cleared value is 3 and not 0.
             guide.GuideType = 1;
             guide.mIsGuideComp = true;
             guide.mGuideFinishList = {1001, 1002};
             button = engine::GameObject::Create("Battle");
             // The button is registered under its object's name, which is why the check can look
             // it up as "Battle" and compare the pointer.
             Vantrel::Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(button);
         },
         [&] {
             return guide.GuideType == 3 && !guide.mIsGuideComp && guide.mGuideFinishList.empty() &&
                    guide.GetUiGuideButtonGameObject("Battle") == button;
         }},
        {"the lobby guide's progress",
         [&] {
             lobbyGuide.SetHasTriggerTask("5,6");
             // One call for each value of the first argument, since the check covers two separate
             // flags, lineTaskFinish and triggerTaskFinish.
             lobbyGuide.SetTaskIsFinish(true, true);
             lobbyGuide.SetTaskIsFinish(false, true);
         },
         [&] { return lobbyGuide.triggerTaskIdList.empty() && !lobbyGuide.lineTaskFinish && !lobbyGuide.triggerTaskFinish; }},
        {"the friend store's query results and the friends it could invite",
         [&] {
             // The search results and the invite list are separate stores, so each gets an entry
             // of its own.
             friends.AllSearch.Add("Mira", "3");
             friends.AddInvite(1003, 3, "Mira");
         },
         [&] { return friends.AllSearch.Count() == 0 && friends.RoomInvite.Count() == 0; }},
    };
    // The whole routine runs once per piece, so it also has to cope with being called again when
    // the other pieces are already clear. EXPECT rather than ASSERT lets the remaining pieces run
    // after one fails.
    for (const AccountPiece& piece : pieces) {
        SCOPED_TRACE(piece.what);
        piece.fill();
        Vantrel::LogOutRoutine();
        EXPECT_TRUE(piece.cleared());
    }
}

}  // namespace

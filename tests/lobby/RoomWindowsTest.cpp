// The battle-mode page, the custom room and the room invitations, window by window: the
// rules that decide what a button does for whom, what a hide forgets, the tips' timing and
// the lobby guide's side of the protocol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "LobbyFixture.h"
#include "config/MapLoadConfig.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/rooms/BattleWindow.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/rooms/InviteRoomCtrl.h"
#include "lobby/rooms/RoomCtrl.h"
#include "lobby/rooms/RoomInviteWindow.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/InviteCtrl.h"
#include "net/EErrorCode.h"
#include "net/NetCodec.h"
#include "testkit/EventRecorder.h"
#include "testkit/LogCapture.h"
#include "tutorial/guide/IGuideTask.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace lobbytest {
namespace {

using Vantrel::Ctrl::BattleCtrl;
using Vantrel::Ctrl::RoomCtrl;
using Wuxo::Zorv::GameData::EErrorCode;

const std::string kPage = "PvpOrGuideBase(Clone)/";
const std::string kRoom = "UIRoom(Clone)/";
const std::string kRoomTips = "InvitationTips(Clone)/";
const std::string kStart = kRoom + "Animator_Area/CtrlBtn/Start/";

// What the guide receives on an end event: "TaskMark:<marked objects>", "TaskShow", "TaskEnd".
class GuideRecorder {
public:
    explicit GuideRecorder(std::vector<EGameEvent> ends) : ends_(std::move(ends)) {
        for (EGameEvent e : ends_) EventCenter::AddListener(e, cb_);
    }
    ~GuideRecorder() {
        for (EGameEvent e : ends_) EventCenter::RemoveListener(e, cb_);
    }
    std::vector<std::string> seen;

private:
    void On(const Vantrel::CEvent& e) {
        using State = Vantrel::GuideDate::IGuideTask::TaskState;
        std::string s = std::to_string(static_cast<int>(e.GetEventId())) + " ";
        const State* state = e.GetParamAs<State>("TaskState");
        if (!state) return;
        switch (*state) {
            case State::TaskMark: {
                s += "TaskMark:";
                if (const auto* marks = e.GetParamAs<std::vector<engine::GameObject*>>("Mark"))
                    for (engine::GameObject* go : *marks) s += go->name();
                break;
            }
            case State::TaskShow: s += "TaskShow"; break;
            case State::TaskEnd: s += "TaskEnd"; break;
        }
        seen.push_back(s);
    }
    std::vector<EGameEvent> ends_;
    Callback<Vantrel::CEvent> cb_{this, &GuideRecorder::On};
};

class RoomWindowsTest : public LobbyFixture {
protected:
    void OpenRoom() {
        Vantrel::Model::GameUserModel::Instance().GameRoomID = 77;
        Vantrel::Model::GameUserModel::Instance().GameMapID = 1002;
        RoomCtrl::Instance().Enter();
        TickFor(1.8);  // the opening fade
    }
};

TEST_F(RoomWindowsTest, TheStartButtonAndTheSeatsFollowTheLocalPlayersRole) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    struct Case {
        const char* role;
        std::uint32_t seat;
        bool master, ready;
        std::vector<const char*> shown, hidden;
        bool touchable;
    } cases[] = {
        {"host", 1, true, true, {"Start/Start1", "BG/BG1"}, {"Start/Start2", "Start3", "Ready"}, true},
        {"player", 2, false, false, {"Ready/Ready1", "BG/BG1"}, {"Ready/Ready2", "Start", "Start3"}, true},
        {"ready player", 2, false, true, {"Ready/Ready2", "BG/BG2"}, {"Ready/Ready1", "BG/BG1", "Start"}, true},
        {"observer", 7, false, false, {"Start3"}, {"Start", "BG"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        players->AccountDic.Clear();
        Seat(1001, c.seat, "Ranger", c.master, c.ready);
        Seat(1002, c.seat == 1 ? 2 : 1, "Dorn", !c.master, true);
        ASSERT_NO_FATAL_FAILURE(OpenRoom());
        for (const char* p : c.shown) EXPECT_TRUE(Shown(kStart + p)) << p;
        for (const char* p : c.hidden) EXPECT_FALSE(Shown(kStart + p)) << p;
        EXPECT_EQ(Clickable(kRoom + "Animator_Area/CtrlBtn/Start"), c.touchable);
        EXPECT_EQ(Shown(kRoom + "StartBtn_effect/start_stars"), c.master);
        RoomCtrl::Instance().Exit();
    }
    // A ready player who is not the host keeps the player seat and may not leave; an observer
    // seat may still be asked for.
    players->AccountDic.Clear();
    Seat(1001, 2, "Ranger", false, true);
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "TeamBackground1/Player3"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "TeamBackground1/Player7"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Quit"));
    EXPECT_EQ(shown, std::vector<int>{10002});
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Start"));
    EXPECT_EQ(Sent("GCToCS.AskChangeRoomSeat"), std::vector<std::string>{"GCToCS.AskChangeRoomSeat {newpos: 7}"});
    EXPECT_EQ(Sent("GCToCS.AskCancelRoom").size(), 1u);
    EXPECT_TRUE(Sent("GCToCS.AskLeaveRoom").empty());
    // The host leaves even when ready.
    players->AccountDic.Clear();
    RoomCtrl::Instance().Exit();
    Seat(1001, 1, "Ranger", true, true);
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    EXPECT_FALSE(Shown(kRoom + "StartBtn_effect/start_stars"));  // only the host in the room
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Quit"));
    EXPECT_EQ(Sent("GCToCS.AskLeaveRoom").size(), 1u);
}

TEST_F(RoomWindowsTest, TheStartAnimationFreezesTheSeatsAndEndsInHeroSelection) {
    Seat(1001, 1, "Ranger", true, true);
    Seat(1002, 4, "Dorn", false, true);
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    std::vector<EGameEvent> sent;
    Callback<Vantrel::CEvent> intoHero(this, [&](const Vantrel::CEvent& e) { sent.push_back(e.GetEventId()); });
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoHero, intoHero);
    EventCenter::Broadcast(EGameEvent::eGameEvent_RoomEnd);
    EXPECT_TRUE(Shown(kRoom + "soul_fly1"));
    EXPECT_TRUE(Shown(kRoom + "soul_fly4"));
    EXPECT_FALSE(Shown(kRoom + "soul_fly2"));
    // A seat notice during the flight changes nothing on screen.
    Seat(1003, 3, "Mira");
    EventCenter::Broadcast(EGameEvent::eGameEvent_SeatPosUpdate);
    EXPECT_EQ(Text(kRoom + "TeamBackground1/Player3/Name"), "");
    TickFor(0.5);
    EXPECT_TRUE(sent.empty());
    TickFor(0.6);
    EXPECT_EQ(sent, std::vector<EGameEvent>{EGameEvent::eGameEvent_IntoHero});
    // A room without players on player seats goes on at once.
    RoomCtrl::Instance().Exit();
    players->AccountDic.Clear();
    Seat(1001, 8, "Ranger");
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    EventCenter::Broadcast(EGameEvent::eGameEvent_RoomEnd);
    EXPECT_EQ(sent.size(), 2u);
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoHero, intoHero);
}

TEST_F(RoomWindowsTest, TheRoomAnswersItsGuideStepsAndARoomOfTheFirstTutorialMapOpensNoRoom) {
    Seat(1001, 1, "Ranger", true, true);
    GuideRecorder guide({EGameEvent::eGameEvent_UIGuideBackLobbyBtnEnd, EGameEvent::eGameEvent_UIGuideRoomBeginBtnEnd});
    RoomCtrl::Instance().Enter();
    EventCenter::Broadcast(EGameEvent::eGameEvent_UIGuideBackLobbyBtnStart, EGameEvent::eGameEvent_UIGuideBackLobbyBtnEnd);
    EventCenter::Broadcast(EGameEvent::eGameEvent_UIGuideRoomBeginBtnStart, EGameEvent::eGameEvent_UIGuideRoomBeginBtnEnd);
    TickFor(1.8);
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Quit"));
    EXPECT_EQ(guide.seen, (std::vector<std::string>{"-1008 TaskMark:Quit", "-1010 TaskMark:Start", "-1010 TaskShow",
                                                    "-1008 TaskShow", "-1008 TaskEnd"}));
    RoomCtrl::Instance().Exit();
    // Hidden, it no longer answers.
    guide.seen.clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_UIGuideBackLobbyBtnStart, EGameEvent::eGameEvent_UIGuideBackLobbyBtnEnd);
    EXPECT_TRUE(guide.seen.empty());

    int intoRoom = 0;
    Callback<Vantrel::CEvent> room(this, [&](const Vantrel::CEvent&) { ++intoRoom; });
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoRoom, room);
    RoomCtrl::Instance().UpdateRoomBaseInfo(12, 1000);
    EXPECT_EQ(Vantrel::Model::GameUserModel::Instance().GameRoomID, 12u);
    EXPECT_EQ(Vantrel::Model::GameUserModel::Instance().GameMapID, 1000u);
    EXPECT_EQ(intoRoom, 0);
    RoomCtrl::Instance().UpdateRoomBaseInfo(13, 1002);
    EXPECT_EQ(intoRoom, 1);
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoRoom, room);
}

TEST_F(RoomWindowsTest, ThePageForgetsItsMapWhenHiddenAndShowsARefusalOnceWhateverItWasShown) {
    BattleCtrl::Instance().Enter();
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Custom"));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "CustomInterface/CreateBattles/Mapselect/Grid/1003"));
    for (int i = 0; i < 3; ++i) {
        BattleCtrl::Instance().Exit();
        BattleCtrl::Instance().Enter();
    }
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "CustomInterface/CreateBattles/CreateButton"));
    EXPECT_EQ(shown, std::vector<int>{40051});
    shown.clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_BattlePDWNotMatch);
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskFriendEorr, EErrorCode::eEC_TheBattleUserFull);
    EXPECT_EQ(shown, (std::vector<int>{-130979, -131034}));
    BattleCtrl::Instance().Exit();
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_BattlePDWNotMatch);
    EXPECT_EQ(shown.size(), 2u);  // hidden: not shown

    // The guide buttons of the page are in the registry (other lobby windows add their own).
    std::vector<std::string> names;
    for (const auto& go : Vantrel::Model::UIGuideModel::Instance().UiGuideButtonGameObjectList)
        if (go && UiDriver::PathOf(go.get()).find("/" + kPage) != std::string::npos) names.push_back(go->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Training", "1001"}));
}

TEST_F(RoomWindowsTest, RoomRowsFollowTheListAndARoomOnAnUnknownMapCannotBeChosen) {
    BattleCtrl::Instance().Enter();
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Custom"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "CustomInterface/JoinBtn"));
    const std::string rows = kPage + "CustomInterface/JoinBattles/RoomList/Grid/";
    const std::string join = kPage + "CustomInterface/JoinBattles/Button/Join";
    auto& ctrl = BattleCtrl::Instance();
    ctrl.mRoomList.Clear();
    ctrl.AddRoomItem(9, 4242, "Nobody", 1, 6, false);
    ctrl.AddRoomItem(3, 1003, "Dorn", 2, 6, false);
    EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
    Tick();
    EXPECT_EQ(Text(rows + "9/RoomID"), "9");
    EXPECT_EQ(Text(rows + "9/MapName"), "");
    EXPECT_FALSE(Shown(rows + "9/Highlight"));
    EXPECT_FALSE(Clickable(join));
    ASSERT_NO_FATAL_FAILURE(Toggle(rows + "3"));
    EXPECT_TRUE(Clickable(join));
    // An empty reply leaves no rows, no selection and a disabled join.
    ctrl.mRoomList.Clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
    Tick();
    EXPECT_EQ(UiDriver::Find(rows + "3"), nullptr);
    EXPECT_FALSE(Clickable(join));
}

// Room lists arriving several in a frame, long ones: the rows of the last are built once,
// on the next frame (each row of a map the table lacks says so once).
TEST_F(RoomWindowsTest, SeveralRoomListsInAFrameBuildTheRowsOnceUpToWhatTheListShows) {
    BattleCtrl::Instance().Enter();
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Custom"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "CustomInterface/JoinBtn"));
    const std::string rows = kPage + "CustomInterface/JoinBattles/RoomList/Grid";
    GSToGC::AskRoomListRet list;
    constexpr int kRooms = 2000;
    for (int i = 1; i <= kRooms; ++i) {
        auto* room = list.add_roomlist();
        room->set_roomid(i);
        room->set_mapid(i % 2 ? 1003 : 4242);
        room->set_master("M");
    }
    const std::string body = Vantrel::Network::NetCodec::Encode(list);
    testkit::LogCapture log;
    for (int notice = 0; notice < 3; ++notice)
        CGLCtrl_GameLogic::Instance().HandleNetMsg(
            {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, 143);
    Tick();
    // The list shows its first rooms only, and says so once.
    constexpr int kShown = static_cast<int>(Vantrel::View::BattleWindow::kShownRooms);
    EXPECT_EQ(log.Count("mapLoadConfig Not find"), kShown / 2);
    EXPECT_EQ(log.Count("the room list holds 2000 rooms; the first 100 are shown"), 1);
    EXPECT_EQ(UiDriver::Find(rows)->transform()->childCount(), kShown);
    EXPECT_EQ(Text(rows + "/1/MapName"), Vantrel::MapLoadConfig::Instance().GetMapInfo(1003u)->mName);
}

// The friends a room can invite, thousands of them as only a faulty server sends: the window
// opens at once with the first of them and says so once; a friend of the list is ticked as before.
TEST_F(RoomWindowsTest, AnInvitationListOfThousandsOpensWithItsFirstFriends) {
    auto& friends = Vantrel::GameEntity::FriendManager::Instance();
    friends.RoomInvite.Clear();
    constexpr int kFriends = 3000;
    for (int id = 1; id <= kFriends; ++id) friends.AddInvite(static_cast<std::uint64_t>(id), 1, "F" + std::to_string(id));
    testkit::LogCapture log;
    Vantrel::Ctrl::RoomCtrl::Instance().OpenInviteList();
    Tick();
    const std::string grid = "InvitationList(Clone)/ShowList/Panel/Grid";
    ASSERT_TRUE(UiDriver::Find(grid));
    constexpr int kShown = static_cast<int>(Vantrel::View::RoomInviteWindow::kShownFriends);
    EXPECT_EQ(UiDriver::Find(grid)->transform()->childCount(), kShown);
    EXPECT_EQ(log.Count("the invitation list holds 3000 friends; the first 100 are shown"), 1);
    EXPECT_EQ(Text(grid + "/1/Name/Label"), "F1");
    EXPECT_TRUE(UiDriver::Find(grid + "/" + std::to_string(kShown)));
    EXPECT_FALSE(UiDriver::Find(grid + "/" + std::to_string(kShown + 1)));
    ASSERT_NO_FATAL_FAILURE(Toggle(grid + "/2"));
    EXPECT_TRUE(Shown("InvitationList(Clone)/InviteBtn"));
    Vantrel::Ctrl::RoomCtrl::Instance().ExitInviteList();
    friends.RoomInvite.Clear();
}

TEST_F(RoomWindowsTest, AnInvitationTipLastsTenSecondsOfTheWallClockAndANewerOneKeepsItsTime) {
    HoldWallClock();
    auto& invitation = Vantrel::Ctrl::InviteOtherPlayer::Instance();
    invitation.SetInviteion(55, "x", 1, "Mira");
    Vantrel::Ctrl::InviteRoomCtrl::Instance().Enter();
    EXPECT_EQ(Text(kRoomTips + "Tips"), "Player Mira invites you to room 55");
    wallNow += std::chrono::seconds(6);
    Tick();
    // Two more in one frame: the tip is laid out once, on the next frame, for the newest.
    invitation.SetInviteion(77, "z", 1, "Thorn");
    EventCenter::Broadcast(EGameEvent::eGameEvent_NewInviteRoom);
    invitation.SetInviteion(66, "y", 1, "Dorn");
    EventCenter::Broadcast(EGameEvent::eGameEvent_NewInviteRoom);
    EXPECT_EQ(Text(kRoomTips + "Tips"), "Player Mira invites you to room 55");
    Tick();
    EXPECT_EQ(Text(kRoomTips + "Tips"), "Player Dorn invites you to room 66");
    wallNow += std::chrono::milliseconds(3900);
    Tick();
    EXPECT_TRUE(Shown(kRoomTips + "Accept"));
    wallNow += std::chrono::milliseconds(200);
    Tick();
    EXPECT_FALSE(Shown(kRoomTips + "Accept"));
    // A tip left open through a long pause closes on the first frame after it.
    Vantrel::Ctrl::InviteRoomCtrl::Instance().Enter();
    wallNow += std::chrono::minutes(5);
    Tick();
    EXPECT_FALSE(Shown(kRoomTips + "Accept"));
}

TEST_F(RoomWindowsTest, FriendRequestsShowOneAtATimeTheNewestRemainingNext) {
    HoldWallClock();
    auto& invites = Vantrel::Ctrl::InviteCtrl::Instance();
    const auto ask = [&](std::uint64_t id, const char* name) {
        if (invites.AddDic(id, name) && invites.InvatiDic.Count() > 1) invites.ChangeInvite(id, name);
        else invites.Enter(id, name);
    };
    ask(1, "A");
    EXPECT_EQ(Text(kRoomTips + "Tips"), "A wants to be your friend");
    // Two more in one frame: the tip is laid out once, on the next frame, for the newest.
    ask(2, "B");
    ask(3, "C");
    EXPECT_EQ(Text(kRoomTips + "Tips"), "A wants to be your friend");
    Tick();
    EXPECT_EQ(Text(kRoomTips + "Tips"), "C wants to be your friend");
    // Right after a switch the tip takes no press: one meant for the request shown before
    // must not answer this one.
    ASSERT_NO_FATAL_FAILURE(Click(kRoomTips + "Cancel"));
    EXPECT_EQ(Text(kRoomTips + "Tips"), "C wants to be your friend");
    TickFor(Vantrel::PressGuard::kSwitchSeconds + 0.1);
    ASSERT_NO_FATAL_FAILURE(Click(kRoomTips + "Cancel"));  // C
    Tick();
    EXPECT_EQ(Text(kRoomTips + "Tips"), "B wants to be your friend");
    wallNow += std::chrono::seconds(10);
    Tick();  // B times out, unanswered
    Tick();  // the tip shows the next request on the next frame
    EXPECT_EQ(Text(kRoomTips + "Tips"), "A wants to be your friend");
    TickFor(Vantrel::PressGuard::kSwitchSeconds + 0.1);
    ASSERT_NO_FATAL_FAILURE(Click(kRoomTips + "Accept"));
    EXPECT_FALSE(Shown(kRoomTips + "Accept"));
    EXPECT_EQ(invites.InvatiDic.Count(), 0u);
}

}  // namespace
}  // namespace lobbytest

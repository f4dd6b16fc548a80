// Team matching window by window: when a team is full, who may start and invite, friends
// coming and going, the tips' lifetimes and the searching clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "config/MapLoadConfig.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/social/FriendManager.h"

namespace lobbytest {
namespace {

using Vantrel::Ctrl::TeamMatchCtrl;
using Vantrel::GameEntity::Friend;
using Vantrel::GameEntity::FriendManager;

const std::string kTeam = "TeamMatch(Clone)/";
const std::string kTips = "InvitationTips(Clone)/";
const std::string kSearch = "MatchSearching(Clone)/";

class MatchingWindowsTest : public LobbyFixture {
protected:
    void AddFriend(std::uint64_t id, const std::string& name, bool online) {
        auto f = std::make_shared<Friend>();
        f->SetFriendInfo(id, name, 1, online, 0);
        FriendManager::Instance().AddFriend(id, f);
    }
    // A team on the map, its window open, with the members in order (the first one leads).
    void Team(std::uint32_t map, const std::vector<std::string>& members) {
        auto& team = TeamMatchCtrl::Instance();
        team.InitTeamBaseInfo(map, 2);
        team.Enter();
        std::uint32_t pos = 0;
        for (const std::string& m : members) team.AddTeammate(pos++, m, "1", 5);
    }
};

TEST_F(MatchingWindowsTest, AHalfFullTeamIsFullAndAMapTheTableLacksNeverIs) {
    auto& team = TeamMatchCtrl::Instance();
    struct Case {
        std::uint32_t map;
        int members;
        bool full;
    } cases[] = {{1002, 2, false}, {1002, 3, true}, {1000, 1, true}, {1000, 0, false}, {4242, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.members));
        team.InitTeamBaseInfo(c.map, 2);
        for (int i = 0; i < c.members; ++i) team.AddTeammate(static_cast<std::uint32_t>(i), "m" + std::to_string(i), "1", 1);
        EXPECT_EQ(team.IsTeamFull(), c.full);
    }
}

TEST_F(MatchingWindowsTest, OnlyTheLeaderStartsAndInvitesAndAFullTeamInvitesNobody) {
    AddFriend(1002, "Dorn", true);
    AddFriend(1003, "Mira", true);
    AddFriend(1004, "Zed", true);
    // Another player leads: neither button ever takes a touch.
    Team(1002, {"Kira", "Ranger"});
    ASSERT_NO_FATAL_FAILURE(Toggle(kTeam + "InvitationList/Grid/Dorn"));
    EXPECT_FALSE(Clickable(kTeam + "MatchBtn"));
    EXPECT_FALSE(Clickable(kTeam + "InvitationBtn"));
    TeamMatchCtrl::Instance().Exit();

    // The local player leads a team of three on a six-player map: full.
    Team(1002, {"Ranger", "Kira", "Lee"});
    EXPECT_TRUE(Clickable(kTeam + "MatchBtn"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kTeam + "InvitationList/Grid/Dorn"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kTeam + "InvitationList/Grid/Mira"));
    EXPECT_FALSE(Clickable(kTeam + "InvitationBtn"));
    // One leaves: the ticked friends may be invited.
    TeamMatchCtrl::Instance().DelTeammate("Lee");
    Tick();
    EXPECT_TRUE(Clickable(kTeam + "InvitationBtn"));
    // A ticked friend going offline loses the item; the other tick keeps the button.
    (*FriendManager::Instance().AllFriends.Find(1003))->isOnline = false;
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_FriendChangeInfo, 1003);
    Tick();
    EXPECT_EQ(UiDriver::Find(kTeam + "InvitationList/Grid/Mira"), nullptr);
    EXPECT_TRUE(Clickable(kTeam + "InvitationBtn"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kTeam + "InvitationList/Grid/Dorn"));
    EXPECT_FALSE(Clickable(kTeam + "InvitationBtn"));
    // A friend coming online shows up unticked.
    (*FriendManager::Instance().AllFriends.Find(1003))->isOnline = true;
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_FriendChangeInfo, 1003);
    Tick();
    ASSERT_NE(UiDriver::Find(kTeam + "InvitationList/Grid/Mira"), nullptr);
    EXPECT_FALSE(UiDriver::Find(kTeam + "InvitationList/Grid/Mira")->GetComponent<engine::ui::Toggle>()->value());
    // The leader leaving without a new leader keeps the old leader's name.
    TeamMatchCtrl::Instance().DelTeammate("Ranger");
    Tick();
    EXPECT_TRUE(Clickable(kTeam + "MatchBtn"));
}

// A friend list's worth of friends coming online or going offline in one frame: the
// invitation list follows every one of them and is laid out once, on the next frame.
TEST_F(MatchingWindowsTest, ManyFriendsChangingInAFrameLayTheInvitationListOutOnce) {
    constexpr int kFriends = 600;
    for (int i = 0; i < kFriends; ++i) AddFriend(20000 + i, "F" + std::to_string(i), true);
    Team(1002, {"Ranger"});
    Tick();
    engine::GameObject* list = UiDriver::Find(kTeam + "InvitationList/Grid");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->transform()->childCount(), kFriends);
    auto* grid = list->GetComponent<engine::ui::Grid>();
    ASSERT_NE(grid, nullptr);
    int layouts = 0;
    grid->onReposition.Add([&](engine::ui::Grid*) { ++layouts; });
    // Every other friend goes offline, then a new friend and the first one come online.
    for (int i = 0; i < kFriends; i += 2) {
        (*FriendManager::Instance().AllFriends.Find(20000 + i))->isOnline = false;
        EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_FriendChangeInfo, 20000 + i);
    }
    AddFriend(30000, "New", true);
    EventCenter::Broadcast<std::shared_ptr<Friend>>(EGameEvent::eGameEvent_CreateFriendPrefab,
                                                     *FriendManager::Instance().AllFriends.Find(30000));
    (*FriendManager::Instance().AllFriends.Find(20000))->isOnline = true;
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_FriendChangeInfo, 20000);
    Tick();
    EXPECT_EQ(layouts, 1);
    ASSERT_EQ(list->transform()->childCount(), kFriends / 2 + 2);
    EXPECT_EQ(list->transform()->GetChild(0)->gameObject()->name(), "F1");
    EXPECT_EQ(list->transform()->GetChild(kFriends / 2)->gameObject()->name(), "New");
    EXPECT_EQ(list->transform()->GetChild(kFriends / 2 + 1)->gameObject()->name(), "F0");
    Tick();
    EXPECT_EQ(layouts, 1);
}

TEST_F(MatchingWindowsTest, AFriendsTipLastsTenSecondsOfFramesAndGoesWhenASearchOrATeamBegins) {
    TeamMatchCtrl::Instance().ShowInvitation("Mira");
    EXPECT_TRUE(Shown(kTips + "Accept"));
    TickFor(6);
    TeamMatchCtrl::Instance().ShowInvitation("Dorn");  // restarts the time
    TickFor(6);
    EXPECT_EQ(Text(kTips + "Tips").substr(0, 5), "Dorn\n");
    TickFor(4.2);
    EXPECT_FALSE(Shown(kTips + "Accept"));
    TeamMatchCtrl::Instance().ShowInvitation("Mira");
    TeamMatchCtrl::Instance().StartMatchSearching();
    EXPECT_FALSE(Shown(kTips + "Accept"));
    TeamMatchCtrl::Instance().StopMatchSearching();
    TeamMatchCtrl::Instance().ShowServerInvitation(1002, 9);
    EXPECT_TRUE(Shown(kTips + "Accept"));
    TeamMatchCtrl::Instance().Enter();
    EXPECT_FALSE(Shown(kTips + "Accept"));
}

TEST_F(MatchingWindowsTest, TheSearchClockCountsWholeSecondsAndEverySearchStartsAtNothing) {
    using Vantrel::View::Widgets::ClockText;
    for (auto [s, text] : {std::pair<long long, const char*>{0, "00:00"}, {7, "00:07"}, {59, "00:59"}, {60, "01:00"},
                           {65, "01:05"}, {6000, "100:00"}})
        EXPECT_EQ(ClockText(s), text) << s;
    TeamMatchCtrl::Instance().StartMatchSearching();
    TickFor(0.9);
    EXPECT_EQ(Text(kSearch + "Time"), "00:00");
    EXPECT_EQ(Text(kSearch + "MatchedNum"), "-/-");
    EventCenter::Broadcast<int, int>(EGameEvent::eGameEvent_MatchNumber, 4, 6);
    EXPECT_EQ(Text(kSearch + "MatchedNum"), "4/6");
    TickFor(59.2);
    EXPECT_EQ(Text(kSearch + "Time"), "01:00");
    ASSERT_NO_FATAL_FAILURE(Click(kSearch + "CancelBtn"));
    EXPECT_FALSE(Shown(kSearch + "CancelBtn"));
    TeamMatchCtrl::Instance().StopMatchSearching();  // the server's own stop finds it hidden
    TeamMatchCtrl::Instance().StartMatchSearching();
    TickFor(1.1);
    EXPECT_EQ(Text(kSearch + "Time"), "00:01");
}

}  // namespace
}  // namespace lobbytest

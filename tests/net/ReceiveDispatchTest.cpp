// Received messages through real frames: the scripted server sends a frame on the gate
// connection, the client's network manager cuts it and the protocol controller handles it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "GSToGC.pb.h"
#include "GameLogicFixture.h"
#include "config/ConfigReader.h"
#include "config/SystemNoticeData.h"
#include "core/CEvent.h"
#include "core/CTools.h"
#include "core/GameState/GameStateManager.h"
#include "game/QelVantrel.h"
#include "game/handlers/ReceivedHandlers.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/rooms/BattleCtrl.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailModel.h"
#include "net/NetMessageTable.h"
#include "shell/DailyBonusCtrl.h"
#include "shell/PresonInfoCtrl.h"
#include "testkit/EventRecorder.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/SceneGuideTaskManager.h"
#include "tutorial/tips/SecondaryGuideManager.h"
#include "tutorial/uiguide/IGuideTaskList.h"
#include "ui/GameUserModel.h"

using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;
using Vantrel::Model::GameUserModel;

namespace {

// The hero-buy table the goods handlers consult: one hero goods id, 100001.
constexpr const char* kHeroBuyTable =
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HeroBuyCfg>\n"
                      "  <info un32ID=\"100001\"><Name>Ayla</Name><HeroKind>1</HeroKind><un8ConsumeType>1</un8ConsumeType>"
                      "<n32Price>100</n32Price><UnlockHeroID>10001</UnlockHeroID><Time>90061</Time>"
                      "<DefaultSkin>0</DefaultSkin><DefaultIcon>a</DefaultIcon><OnSaleSkins>0</OnSaleSkins>"
                      "<bIsShowInShop>1</bIsShowInShop><bIsShowInHeroInfo>1</bIsShowInHeroInfo></info>\n"
                      "</HeroBuyCfg>\n";

// Sends scripted frames from the server and gathers what the client did with them from several
// sides: CEvents in sent, broadcast names with their arguments in rec, handled frames per id in
// dispatched_, and the log. These records grow during a test and are not cleared between frames,
// so a check for something recorded can also be met by an earlier frame.
class ReceiveDispatchTest : public nettest::GameLogicFixture {
protected:
    void SetUp() override {
        GameLogicFixture::SetUp();
        // One callback serves all the listed ids; which event arrived is told by the eventId of
        // the stored copy.
        for (EGameEvent id : kCEvents) {
            EventCenter::AddListener(id, cevents);
        }
        // Tests put a state in place by plain assignment, so the pointer is kept here and put back
        // in TearDown.
        saved_ = GameStateManager::Instance().currentState;
        // The picks of an earlier run of the cases would be counted with this run's.
        Vantrel::Ctrl::HeroCtrl::Instance().Clear();
        // The count per message id lets a test wait until a given frame has been handled, not
        // merely sent. The lambda holds this fixture, while the network manager outlives it.
        NetworkManager::Instance().onMessageDispatched = [this](std::int32_t id) { ++dispatched_[id]; };
    }
    // The hook and the listeners point into this fixture, so both are taken off before it goes
    // away; a frame dispatched afterwards would otherwise write into a dead object. The base
    // teardown comes last.
    void TearDown() override {
        NetworkManager::Instance().onMessageDispatched = nullptr;
        GameStateManager::Instance().currentState = saved_;
        for (EGameEvent id : kCEvents) EventCenter::RemoveListener(id, cevents);
        GameLogicFixture::TearDown();
    }
    // Sets the current state without running any Exit or Enter, so handlers that look at the state
    // see it while no entry events blur the records.
    void InState(GameStateType type) {
        GameStateManager::Instance().currentState = GameStateManager::Instance().getState(type);
    }
    // Matches an event by its bare name, whatever its arguments, or by the full text with
    // arguments. The opening bracket in the prefix test matters: eGameEvent_RemoveFriend matches
    // eGameEvent_RemoveFriend(50) but not eGameEvent_RemoveFriendEnd(50).
    bool Recorded(const std::string& name) const {
        for (const auto& n : rec.Names())
            if (n == name || n.rfind(name + "(", 0) == 0) return true;
        return false;
    }
    // True if the event has arrived at any time since SetUp. Rows that care about a parameter walk
    // the list themselves.
    bool Sent(EGameEvent id) const {
        for (const auto& e : sent)
            if (e.eventId == id) return true;
        return false;
    }
    // Whether the dictionary holds `key` with a value that is `want` (or satisfies it). The
    // checks run after every frame, also before the frame that handles their message, so a
    // missing key is a "not yet", never a dereference.
    template <class Dict, class Key, class Want>
    static bool Holds(const Dict& dict, const Key& key, const Want& want) {
        const auto* value = dict.Find(key);
        if (!value) return false;
        // A callable is asked about the value, anything else is compared with it. The choice is
        // made at compile time, so the branch not taken is never compiled for that type and a
        // lambda need not be comparable. For example, 10005 is compared, while a lambda taking the
        // chat is called.
        if constexpr (std::is_invocable_r_v<bool, const Want&, decltype(*value)>) return want(*value);
        else return *value == want;
    }
    // Looks for one shown text that equals the wanted one exactly; part of a longer text does not
    // count.
    bool WasShown(const std::string& text) const {
        for (const auto& s : Shown())
            if (s == text) return true;
        return false;
    }

    // The ids whose notices travel as a CEvent and are therefore caught by cevents, not by rec.
    // SetUp and TearDown both walk this list, so an id added here is also removed again.
    static constexpr EGameEvent kCEvents[] = {
        EGameEvent::eGameEvent_IntoLobby,  EGameEvent::eGameEvent_InputUserData, EGameEvent::eGameEent_UpLv,
        EGameEvent::eGameEvent_RoomBack,   EGameEvent::eGameEvent_Loading,       EGameEvent::eGameEvent_IntoRoom,
        EGameEvent::eGameEvent_SSPingInfo,
    };
    // The id of the gate's frame logged after its first `skip` frames.
    int GateFrameAfter(int skip) const {
        // The prefix "[gate] send " is 12 characters long, so the text from position 12 starts
        // with the message id, and stoi stops at the first character that is no digit. With skip
        // at 2, two send lines are passed over and the third one's id is returned.
        for (const std::string& line : server->LogLines()) {
            if (line.rfind("[gate] send ", 0) != 0) continue;
            if (skip-- == 0) return std::stoi(line.substr(12));
        }
        // Fewer send lines than asked for give -1. The caller waits for the line first, so it does
        // not meet this.
        return -1;
    }

    // Copies of the caught events in order of arrival, with their parameters, so a row can inspect
    // them after the dispatch is over.
    std::vector<Vantrel::CEvent> sent;
    // How many frames of each id the client has handled.
    std::map<std::int32_t, int> dispatched_;
    // Captures this and appends to sent. The same object is handed to AddListener and
    // RemoveListener.
    Callback<Vantrel::CEvent> cevents{this, [this](const Vantrel::CEvent& e) { sent.push_back(e); }};
    testkit::EventRecorder rec;
    Vantrel::GameState::IGameState* saved_ = nullptr;
};

}  // namespace

// A table of server actions, each with a condition that holds once its handler has done its work.
// The rows share one connection and one set of models and build on each other: mail 4 is listed,
// filled and then deleted, and friend 50 is added before being removed. Moving a row can break
// those after it.
TEST_F(ReceiveDispatchTest, EveryLobbyHandlerIsReachedThroughAFrame) {
    using namespace Vantrel;
    // The hero table has to be in place before frames arrive. It knows 100001 only, which is why
    // the owned-heroes row expects that id to be kept and 100099 to be left out.
    WriteResource("Config/HeroBuyCfg.xml", kHeroBuyTable);
    // Provides task 20002, which the SecondGuideTask row expects to find.
    WriteResource("Config/HelpTips.xml", "<HelpTips><info id=\"20002\"><tiptimes>1</tiptimes><tipmatches>2</tipmatches>"
                                         "<tippath>BackCity</tippath><tipevent>-5009</tipevent><tipShowTimes>6</tipShowTimes>"
                                         "</info></HelpTips>");
    // Provides task 10001, the single task the GuideSteps row expects to be under check.
    WriteResource("Config/UiTaskmanager.xml",
                  "<UiTaskmanager><info id=\"10001\"><trigger>-5000</trigger><NextID>-1</NextID></info></UiTaskmanager>");
    ASSERT_NO_FATAL_FAILURE(StartServer(nettest::kQuietGate));
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    // The template arguments name the parameter types the event is broadcast with. They also shape
    // the recorded text, such as eGameEvent_RemoveFriend(777), which the rows below compare.
    for (EGameEvent id : {EGameEvent::eGameEvent_FriendChangeInfo, EGameEvent::eGameEvent_RemoveFriend,
                          EGameEvent::eGameEvent_RemoveFriendEnd, EGameEvent::eGameEvent_ReceiveNewMsg})
        rec.Listen<std::uint64_t>(id);
    // These are listened to without parameters, so they are recorded under the bare name.
    for (EGameEvent id : {EGameEvent::eGameEvent_CreateBlackPrefab, EGameEvent::eGameEvent_FindClear,
                          EGameEvent::eGameEvent_NewInviteRoom, EGameEvent::eGameEent_RemoveDailyBonus,
                          EGameEvent::eGameEvent_ReConnectSuccess, EGameEvent::eGameEvent_EndWaiting,
                          EGameEvent::eGameEvent_HeroPreSelect, EGameEvent::eGameEvent_HeroAddSelect,
                          EGameEvent::eGameEvent_TeamMatchEnter, EGameEvent::eGameEvent_TeamMatchExit,
                          EGameEvent::eGameEvent_TeamMatchSearchinEnter, EGameEvent::eGameEvent_BattleUpdateRoomList,
                          EGameEvent::eGameEvent_UpdateMailList, EGameEvent::eGameEvent_DailyBonusUpdate,
                          EGameEvent::eGameEvent_PresonInfoEnter, EGameEvent::eGameEvent_ChangeNickName,
                          EGameEvent::eGameEvent_ChangeHeadID, EGameEvent::eGameEvent_NotifyAllTaskUpdate,
                          EGameEvent::eGameEvent_NotifyDailyTaskUpdate, EGameEvent::eGameEvent_SystemNoticeEnter,
                          EGameEvent::eGameEvent_RoomInviteEnter})
        rec.Listen(id);
    rec.Listen<std::string>(EGameEvent::eGameEvent_InviteAddRoom);
    rec.Listen<std::string>(EGameEvent::eGameEvent_TeamMatchDelTeammate);
    rec.Listen<std::string>(EGameEvent::eGameEvent_TeamMatchInvitationEnter);
    rec.Listen<std::string, std::string>(EGameEvent::eGameEvent_FindFriendInfo);
    rec.Listen<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteCreate);
    rec.Listen<std::uint32_t, std::string>(EGameEvent::eGameEvent_RecvChatMsg);
    rec.Listen<std::uint32_t, std::uint32_t>(EGameEvent::eGameEvent_ServerMatchInvitationEnter);
    // With several parameters the recorded text lists them in order, parted by a comma and a
    // space: eGameEvent_RuneQuipUpdate(120001, 1, 3) is rune, page, slot.
    rec.Listen<std::uint32_t, int, int>(EGameEvent::eGameEvent_RuneQuipUpdate);
    rec.Listen<int, int>(EGameEvent::eGameEvent_RuneQuipUnload);
    rec.Listen<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneBagUpdate);
    rec.Listen<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneRefreshCardUpdate);
    rec.Listen<int, int>(EGameEvent::eGameEvent_MatchNumber);
    rec.Listen<int>(EGameEvent::eGameEvent_GuideKillTask);
    rec.Listen<int>(EGameEvent::eGameEvent_CsGetNewHero);
    rec.Listen<int>(EGameEvent::eGameEvent_HeroReconnectPreSelect);

    auto& user = GameUserModel::Instance();
    auto& friends = GameEntity::FriendManager::Instance();
    auto* players = GameEntity::PlayerManager::Instance;
    auto& guide = GuideDate::IGuideTaskManager::Instance();
    // The task manager is a singleton; tasks left by an earlier test would spoil the row that
    // expects exactly one task under check.
    guide.ClearForTesting();
    // Makes guid 1001 in the frames mean the local user. The nickname and head rows change the
    // user's own data through it, and the reconnect row finds the local account by it.
    user.GameUserGUID = 1001;
    Model::UIGuideModel::Instance().mIsGuideComp = true;

    struct Case {
        const char* action;
        // Called again after each step until it is true, also before anything has arrived, so it
        // must cope with missing entries and must not change state.
        std::function<bool()> reached;
    };
    const std::vector<Case> cases = {
        {"send UserBaseInfo { guid: 1001 nickname: \"Ra\" curgold: 7 }",
         [&] { return Sent(EGameEvent::eGameEvent_IntoLobby) && user.GameUserNick == "Ra" && user.mGameUserGold == 7; }},
        {"send HeroList { heroid: 10001 heroid: 10003 timeDiff: 250 }",
         [&] { return user.CanChooseHeroList == std::vector<int>{10001, 10003} && user.STCTimeDiff == 250; }},
        {"send NotifyCurGold { gold: 900 }", [&] { return user.mGameUserGold == 900; }},
        {"send NotifyCurDiamond { Diamond: 33 }",
         [&] { return user.mGameUserDmd == 33 && log.Contains("OnNet_NotifyCurDiamond  33"); }},
        {"send UserBaseUpLv { lv: 4 }",
         [&] {
             // Looks through all events, since the wanted one need not be the first. The parameter
             // comes back as a pointer and is tested before it is read.
             for (const auto& e : sent)
                 if (e.eventId == EGameEvent::eGameEent_UpLv && e.GetParamAs<int>("lv") && *e.GetParamAs<int>("lv") == 4)
                     return true;
             return false;
         }},
        {"send NotifyUserLvInfo { curlv: 9 curexp: 77 }", [&] { return user.UserLevel == 9 && user.GameUserExp == 77; }},
        {"send NotifyNewNickname { guid: 1001 newnickname: \"Nova\" }",
         [&] { return user.GameUserNick == "Nova" && Recorded("eGameEvent_ChangeNickName"); }},
        {"send NotifyNewHeaderid { guid: 1001 newheaderid: 12 }",
         [&] { return user.GameUserHead == 12 && Recorded("eGameEvent_ChangeHeadID"); }},
        {"send GSToGC.UserGameInfo { headid: 3 nickname: \"Nova\" level: 5 totalgameinns: 20 exp_adtime: 3725 }",
         [&] {
             // 3725 seconds split into 1 hour (3600), 2 minutes (120) and 5 seconds.
             auto& p = Ctrl::PresonInfoCtrl::Instance();
             return Recorded("eGameEvent_PresonInfoEnter") && p.mGameInning == 20 && p.mExpHours == 1 &&
                    p.mExpMinute == 2 && p.mExpSecond == 5;
         }},
        {"send NotifyCSHeroList { herocfg { heroid: 100001 expired_time: -1 } herocfg { heroid: 100099 } }",
         [&] { return user.OwnedHeroInfoDict.ContainsKey(100001) && !user.OwnedHeroInfoDict.ContainsKey(100099); }},
        {"send NotifyGetNewCommodity { Commodityid: 130002 }", [&] { return user.NewCommodityId == 130002; }},
        {"send GoodsBuyCfgInfo { info { goodid: 100001 consume { consumetype: 1 price: 450 } } "
         "info { goodid: 120001 consume { consumetype: 2 price: 9 } } info { goodid: 110001 } }",
         [&] {
             // The goods id decides the list: 100001 goes to the heroes, 120001 to the runes. The
             // consume type decides the price: 1 sets gold to 450, 2 sets diamonds to 9. The rune
             // has no gold price in the frame, so its gold price reads -1.
             const auto* hero = Model::MarketHeroListModel::Instance().HeroListDict.Find(100001);
             const auto* rune = Model::MarketRuneListModel::Instance().RunecfgListDict.Find(120001);
             return hero && hero->RLGoldPrice == 450 && rune && rune->RLDiamondPrice == 9 && rune->RLGoldPrice == -1;
         }},
        {"send GetloginReward_Hero { heroid: 1 }", [&] { return rec.Count("eGameEent_RemoveDailyBonus") == 1; }},
        {"send GetloginReward_Skin {}", [&] { return rec.Count("eGameEent_RemoveDailyBonus") == 2; }},
        {"send GetloginReward_Rune {}", [&] { return rec.Count("eGameEent_RemoveDailyBonus") == 3; }},
        {"send NotifyRunesList { runesbaginfo { runeid: 120001 num: 2 gottime: 5 } runes_slot_info { slotpos: 3 runeid: 120001 page: 1 } }",
         [&] { return Recorded("eGameEvent_RuneQuipUpdate(120001, 1, 3)") && Recorded("eGameEvent_RuneBagUpdate(120001, 2, 5)"); }},
        {"send UnloadRune { page: 1 pos: 3 }", [&] { return Recorded("eGameEvent_RuneQuipUnload(1, 3)"); }},
        {"send NotifyOtherItemInfo { item { item_id: 130005 item_num: 2 expired_time: 60 } }",
         [&] {
             // Item 130005 is filed in m_RuneBaptze, and the event passes on its id, number and
             // time as 130005, 2, 60.
             return Model::GoodsModel::Instance().m_RuneBaptze.ContainsKey(130005) &&
                    Recorded("eGameEvent_RuneRefreshCardUpdate(130005, 2, 60)");
         }},
        {"send AskRoomListRet { roomlist { roomId: 5 mapId: 1001 master: \"m\" curUserCount: 1 maxUserCount: 6 ifPwd: 1 } }",
         [&] {
             // The room is filed under its roomId, 5, and a non-zero ifPwd turns into the password
             // flag.
             const auto* room = Ctrl::BattleCtrl::Instance().mRoomList.Find(5);
             return room && room->mIsPassWord && Recorded("eGameEvent_BattleUpdateRoomList");
         }},
        {"send RoomBaseInfo { roomid: 77 mapid: 1001 }",
         [&] { return user.GameRoomID == 77 && user.GameMapID == 1001 && Sent(EGameEvent::eGameEvent_IntoRoom); }},
        {"send ChatInRoom { pos: 2 chat: \"gg\" }", [&] { return Recorded("eGameEvent_RecvChatMsg(2, gg)"); }},
        {"send NotifyBattleManagerChange {}", [&] { return WasShown("10010"); }},
        {"send LeaveBattleSuccess {}", [&] { return Sent(EGameEvent::eGameEvent_RoomBack); }},
        {"send NotifyOBReturnBattleRoom {}",
         [&] {
             // The id alone is not enough here: the Loading event must also name the room as the
             // state to go to after loading.
             for (const auto& e : sent)
                 if (e.eventId == EGameEvent::eGameEvent_Loading && e.GetParamAs<GameStateType>("NextState") &&
                     *e.GetParamAs<GameStateType>("NextState") == GameStateType::GS_Room)
                     return true;
             return false;
         }},
        {"send NotifyReconnectInfo { battlestate: 0 reconnectinfo { pos: 1 guid: 1001 nickname: \"me\" heroid: 10001 } "
         "reconnectinfo { pos: 2 guid: 2002 nickname: \"you\" heroid: 10002 ifselected: true } "
         "reconnectinfo { pos: 7 guid: 3003 nickname: \"eye\" heroid: 10003 } }",
         [&] {
             // Three seats arrive. Guid 1001 becomes the local account, and seat 7 becomes a
             // spectator with an account but no pick, so there are three accounts and two picks.
             // Only seat 2 has ifselected set, which leaves one confirmed pick. The exact counts
             // rely on HeroCtrl having been cleared in SetUp.
             auto& hero = Ctrl::HeroCtrl::Instance();
             return players->AccountDic.Count() == 3 && players->LocalAccount &&
                    players->LocalAccount->GameUserNick == "me" &&
                    Holds(players->AccountDic, 3003u,
                          [](const auto& a) { return a->ObType == GameEntity::ObPlayerOrPlayer::PlayerObType; }) &&
                    hero.heroSelectDic.Count() == 2 && hero.heroSureSelectDic.Count() == 1 &&
                    Recorded("eGameEvent_HeroReconnectPreSelect");
         }},
        {"send TryToChooseHero { pos: 2 heroid: 10005 }",
         [&] {
             // The frame names only seat 2; the client has to map it to account 2002, which the
             // reconnect row put there. That account's pick was 10002 and must now be 10005.
             return players->AccountDic.ContainsKey(2002) &&
                    Holds(Ctrl::HeroCtrl::Instance().heroSelectDic, std::uint64_t{2002}, 10005);
         }},
        {"send HeroInfo { heroposinfo { pos: 1 heroid: 10001 } }",
         [&] {
             // Seat 1 is the local player's, so the confirmed pick is looked up under the local
             // account's id. The account pointer is tested first because this condition may run
             // before any account exists.
             return players->LocalAccount &&
                    Holds(Ctrl::HeroCtrl::Instance().heroSureSelectDic, players->LocalAccount->GameUserId, 10001);
         }},
        {"send WarningToSelectHero {}", [&] { return WasShown("10015"); }},
        {"send BattleMatcherCount { count: 3 maxcount: 6 }", [&] { return Recorded("eGameEvent_MatchNumber(3, 6)"); }},
        {"send NotifyMatchTeamBaseInfo { teamid: 4 matchtype: 3 mapid: 1002 }",
         [&] { return Ctrl::TeamMatchCtrl::Instance().mMapId == 1002 && Recorded("eGameEvent_TeamMatchEnter"); }},
        {"send NotifyMatchTeamPlayerInfo { postion: 0 isInsert: true nickname: \"lead\" headid: 12 userlevel: 3 }",
         [&] {
             // Teammates are keyed by nickname, and the numeric head id 12 is kept as the text
             // "12". The next row takes the same teammate off again by that name.
             const auto* m = Ctrl::TeamMatchCtrl::Instance().mTeammateList.Find("lead");
             return m && (*m)->mPic == "12";
         }},
        {"send NotifyMatchTeamPlayerInfo { isInsert: false nickname: \"lead\" }",
         [&] { return Recorded("eGameEvent_TeamMatchDelTeammate(lead)"); }},
        {"send NotifyMatchTeamSwitch { startflag: true }", [&] { return Recorded("eGameEvent_TeamMatchSearchinEnter"); }},
        {"send NotifyMatchInviteJoin { nickname: \"pal\" }", [&] { return Recorded("eGameEvent_TeamMatchInvitationEnter(pal)"); }},
        {"send NotifyOneMatchNeedOne { mapid: 1002 fightid: 9 }",
         [&] { return Recorded("eGameEvent_ServerMatchInvitationEnter(1002, 9)"); }},
        {"send NotifyUserSNSList { info { type: 1 nickname: \"f\" headid: 2 status: 1 guididx: 50 viplv: 3 } "
         "info { type: 1 nickname: \"f2\" status: 2 guididx: 50 } info { type: 2 nickname: \"b\" guididx: 60 } }",
         [&] {
             // Guid 50 arrives twice in one list; the second entry wins, so the name is f2 and
             // status 2 counts as offline. Guid 60 has type 2 and goes to the black list instead,
             // where a later row needs it.
             const auto* f = friends.AllFriends.Find(50);
             return f && (*f)->NiceName == "f2" && !(*f)->isOnline && friends.AllBlackDic.ContainsKey(60) &&
                    Recorded("eGameEvent_FriendChangeInfo(50)") && Recorded("eGameEvent_CreateBlackPrefab");
         }},
        {"send NotifyUserSNSListChange { guididx: 50 type: 1 }",
         [&] { return !friends.AllFriends.ContainsKey(50) && Recorded("eGameEvent_RemoveFriendEnd(50)"); }},
        // An id on neither list, and a type that names no list: the windows hear of it all the
        // same, and nothing is taken off.
        {"send NotifyUserSNSListChange { guididx: 777 type: 1 }",
         [&] { return rec.Count("eGameEvent_RemoveFriend(777)") == 1 && rec.Count("eGameEvent_RemoveFriendEnd(777)") == 1; }},
        {"send NotifyUserSNSListChange { guididx: 60 type: 3 }",
         [&] {
             // Type 3 raises both events once for guid 60, yet the entry must stay on the black
             // list. The counts use the full text with the argument, so the events for 50 and 777
             // do not add to them.
             return rec.Count("eGameEvent_RemoveFriend(60)") == 1 && rec.Count("eGameEvent_RemoveFriendEnd(60)") == 1 &&
                    friends.AllBlackDic.ContainsKey(60);
         }},
        {"send NotifyMsgFromUser { guididx: 70 nickname: \" pal \" headid: 1 chatstr: \"one\" }",
         [&] { return Holds(friends.AllTalkDic, 70u, [](const auto& chat) { return chat->NickName == " pal "; }); }},
        {"send NotifyMsgFromUser { guididx: 70 nickname: \" pal \" headid: 1 chatstr: \"two\" }",
         [&] {
             // The second message joins the conversation opened by the first, giving two entries
             // under guid 70. The name is stored with its spaces at first and is trimmed to pal
             // when the second message comes. The event count of 2 covers both rows.
             return Holds(friends.AllTalkDic, 70u,
                          [](const auto& chat) { return chat->MsgInfo.size() == 2 && chat->NickName == "pal"; }) &&
                    rec.Count("eGameEvent_ReceiveNewMsg(70)") == 2;
         }},
        {"send NotifyBeAddFriendMs { sendnickname: \"asker\" sdnder_guididx: 80 }",
         [&] { return Recorded("eGameEvent_InviteCreate(80, asker)"); }},
        {"send NotifyQueryNickNameRet { info { nickname: \"q\" headid: 4 } }",
         [&] { return Recorded("eGameEvent_FindFriendInfo(q, 4)") && friends.AllSearch.ContainsKey("q"); }},
        {"send NotifyQueryNickNameRet {}", [&] { return WasShown("40029"); }},
        {"send UserBeInvitedToBattle { battleid: 12 pwd: \"pw\" Invitor: \"host\" }",
         [&] {
             // The password itself is not compared, only its length: "pw" gives 2.
             auto& inv = Ctrl::InviteOtherPlayer::Instance();
             return inv.RoomID == 12 && inv.PassWordLength == 2 && Recorded("eGameEvent_InviteAddRoom(host)");
         }},
        // A negative room number keeps its sign as it widens.
        {"send UserBeInvitedToBattle { battleid: -1 pwd: \"\" Invitor: \"neg\" }",
         [&] {
             // Widening -1 with its sign sets all 64 bits, which read as unsigned is the largest
             // value. Without the sign it would be 4294967295.
             return Ctrl::InviteOtherPlayer::Instance().RoomID == std::numeric_limits<std::uint64_t>::max() &&
                    Recorded("eGameEvent_InviteAddRoom(neg)");
         }},
        {"send CanInviteFriends {}", [&] { return WasShown("10033"); }},
        {"send CanInviteFriends { friends { HeaderId: 1 nickname: \"x\" guididx: 90 } }",
         [&] { return friends.RoomInvite.ContainsKey(90) && Recorded("eGameEvent_RoomInviteEnter"); }},
        {"send NotifyMailList { mailList { mailid: 4 mailTitle: \"hello\" } mailList { mailid: 5 } }",
         [&] { return Model::MailModel::Instance().Find(4) && Recorded("eGameEvent_UpdateMailList"); }},
        {"send MailInfo { mailid: 4 mailcontent: \"body\" sender: \"gm\" }",
         [&] {
             // Fills in mail 4, which the list row before it created; Find can return nothing, so
             // the result is tested before use.
             auto m = Model::MailModel::Instance().Find(4);
             return m && m->mailContent == "body" && log.Contains("eMsgToGCFromGS_NotifyMailInfo:eMsgToGCFromGS_NotifyMailInfo");
         }},
        {"send DelAndSortMail { mailid: 4 mailidDel: true sort: true }",
         [&] { return !Model::MailModel::Instance().Find(4) && log.Contains("-----GSToGC.DelAndSortMail pMsg--------"); }},
        {"send NotifyMailRet { mailid: 5 errcode: 7001 }",
         [&] { return !Model::MailModel::Instance().Find(5) && WasShown("7001") && log.Contains("-----error mailid--------5"); }},
        {"send NotifyUpdateAllTask { IsHadNewDailyTask: true }",
         [&] { return Recorded("eGameEvent_NotifyAllTaskUpdate") && Ctrl::DailyBonusCtrl::Instance().mIsHadNewDailyTask; }},
        {"send NotifyUpdateAllDailyTask { IsHadNewDailyTask: false }",
         [&] { return Recorded("eGameEvent_NotifyDailyTaskUpdate") && !Ctrl::DailyBonusCtrl::Instance().mIsHadNewDailyTask; }},
        // Task ids the tables do not know change nothing; a list of them is one line.
        {"send NotifyUpdateAllTask { taskList { task_id: 7 task_guid: 1 } taskList { task_id: 8 task_guid: 2 } "
         "taskList { task_id: 9 task_guid: 3 } }",
         [&] {
             // Three unknown ids give one line that names the first, 7, and counts the other two.
             // Ids 8 and 9 must not get lines of their own, and no daily task may appear.
             return log.Contains("task 7 is in no task table; ignored, and 2 more of the list") &&
                    !log.Contains("task 8 ") && !log.Contains("task 9 ") &&
                    Ctrl::DailyBonusCtrl::Instance().mDailyTaskDic.Count() == 0;
         }},
        {"send NotifyAddOneTask { oneTask { task_id: 1 task_guid: 1 } }",
         [&] { return Ctrl::DailyBonusCtrl::Instance().mDailyTaskDic.Count() == 0; }},
        {"send NotifyUpdateOneTask { oneTask { task_id: 1 task_guid: 1 } }",
         [&] { return Ctrl::DailyBonusCtrl::Instance().mInfiniteTaskDic.Count() == 0; }},
        {"send NotifyDelOneTask { task_guid: 1 }", [&] { return Ctrl::DailyBonusCtrl::Instance().mDailyTaskDic.Count() == 0; }},
        {"send NotifyRewardsOneTask { task_guid: 1 }", [&] { return !Recorded("eGameEvent_NotifyOneTaskRewards"); }},
        {"send GameNotice { notice { title: \"t\" flag: 1 status: 2 priority: 1 notice: \"n\" } }",
         [&] { return SystemNoticeData::Instance().systemNotList.size() == 1 && Recorded("eGameEvent_SystemNoticeEnter"); }},
        {"send NotifyUserCLDays { month: 6 today: 3 totalCldays: 30 cldays: 2 isTodayCan: true }",
         [&] { return Ctrl::DailyBonusCtrl::Instance().mMaxDay == 30 && Recorded("eGameEvent_DailyBonusUpdate"); }},
        {"send GuideLastStep { ifComp: false stepid: 1003 }",
         [&] { return log.Contains("load unit failedGuide/UINewsGuide"); }},
        {"send GuideSteps { type: 1 ifComp: false steps: \"\" }", [&] { return guide.currentCheckTask.size() == 1 && guide.currentCheckTask[0]->taskId == 10001; }},
        {"send GuideCSStepInfo { allcomp: false taskid: 3 taskid: 4 }",
         [&] { return Model::UIGuideModel::Instance().mGuideFinishList == std::vector<std::uint32_t>{3, 4}; }},
        {"send GameTips { errocode: -130999 }", [&] { return WasShown("-130999"); }},
        {"send SecondGuideTask {}", [&] { return GuideDate::SecondaryGuideManager::Instance().taskDic.ContainsKey(20002); }},
        {"send GuideKillsInfo { guid: 8 npctype: 20001 }",
         [&] { return Recorded("eGameEvent_GuideKillTask(20001)") && log.Contains("-----sGUID:8;npcType:20001"); }},
    };
    // The rows start in the room state. The state then changes at two rows of the table and stays
    // in force for those that follow.
    InState(GameStateType::GS_Room);
    for (const Case& c : cases) {
        // From this row on the client is in the hero state, and from the NotifyMatchInviteJoin row
        // on in the lobby. The rows are found by their text, so renaming the message in the table
        // would silently leave the state unchanged.
        if (std::string(c.action).find("WarningToSelectHero") != std::string::npos) InState(GameStateType::GS_Hero);
        if (std::string(c.action).find("NotifyMatchInviteJoin") != std::string::npos) InState(GameStateType::GS_Lobby);
        // Taken before the action: the number of frames the gate has sent so far is also the
        // number to skip when looking for the new one.
        const int handled = server->LogCount("[gate] send ");
        // The whole map is copied because the id of the coming frame is not known until the server
        // has logged it.
        const std::map<std::int32_t, int> before = dispatched_;
        ASSERT_NO_FATAL_FAILURE(Inject(c.action));
        // The server carries out the action in its own time, so the client keeps stepping until
        // the send line shows up.
        ASSERT_TRUE(StepUntil([&] { return server->LogCount("[gate] send ") > handled; })) << c.action;
        // The client has handled the frame before its effect is looked for: a check that
        // something stayed as it was says nothing while its frame is still on the way, and
        // the next case must not start meanwhile.
        const int id = GateFrameAfter(handled);
        // An id seen for the first time has no entry and counts as 0. A repeated one, such as the
        // second NotifyMsgFromUser, has 1 before, so the wait below ends at 2.
        const auto was = before.find(id);
        const int handledBefore = was == before.end() ? 0 : was->second;
        ASSERT_TRUE(StepUntil([&] { return dispatched_[id] > handledBefore; })) << c.action;
        // Stepped and not checked just once, so an effect that needs further frames after the
        // dispatch still counts.
        const bool ok = StepUntil(c.reached);
        // Both logs are printed for a failed row, as the reason may lie on either side of the
        // connection.
        if (!ok) {
            for (const auto& l : server->LogLines()) std::printf("server: %s\n", l.c_str());
            for (const auto& l : log.Lines()) std::printf("client: %s\n", l.second.c_str());
        }
        // A failed effect does not end the test, so the remaining rows still run; a frame that was
        // never sent or handled does end it.
        EXPECT_TRUE(ok) << c.action;
    }
    // Over the whole table no handler raised an error and no body failed to decode, even where a
    // row's own condition was met.
    EXPECT_FALSE(log.Contains("Handle Error msgid"));
    EXPECT_FALSE(log.Contains("Proto parsing exception"));
}

// A body that does not decode never reaches its handler: one line names the id, the class and
// what broke the reading rules, whether the row drops the message (a plain notice, a routine)
// or raises (the dispatch logs the error). The mail notice's warning comes first.
TEST_F(ReceiveDispatchTest, ABodyThatDoesNotDecodeIsOneLineNamingTheIdTheClassAndTheReason) {
    ASSERT_NO_FATAL_FAILURE(StartServer(nettest::kQuietGate));
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    auto& user = GameUserModel::Instance();
    // Marker values: if a broken UserBaseInfo or NotifyCurGold body were applied even in part, the
    // name or the gold could differ at the end.
    user.GameUserNick = "Kept";
    user.mGameUserGold = 11;
    struct Case {
        // A raw frame: the message id in decimal, then the body in hex. A protobuf key is the
        // field number times 8 plus the wire type. So 22 is field 4 with a length, 09 promises
        // nine bytes and one follows. In 10 ff, field 2 is a varint whose last byte says more is
        // to come. In 18 05 12, field 3 is read, then field 2 comes with wire type 2. A lone 10 is
        // a key without a value.
        const char* action;
        // The text expected somewhere in one client log line. Its start tells the two outcomes
        // apart: "Proto parsing exception" for a dropped message, "Handle Error msgid" for a
        // raised one.
        const char* line;
        const char* before;  // a line that comes first, or null
    } cases[] = {
        {"sendraw 2 22 09 41",
         "Proto parsing exception: msgid 2 GSToGC.UserBaseInfo: a length runs past the end of the body (field 4)",
         nullptr},
        {"sendraw 122 10 ff",
         "Handle Error msgid: 122 GSToGC.NotifyCurGold: the body does not decode: the body ends inside field 2",
         nullptr},
        {"sendraw 42 18 05 12",
         "Proto parsing exception: msgid 42 GSToGC.LevelInfo: field 2 arrives as wire type 2, its type takes 0",
         nullptr},
        {"sendraw 135 10", "Proto parsing exception: msgid 135 GSToGC.MailInfo: the body ends inside field 2",
         "eMsgToGCFromGS_NotifyMailInfo:eMsgToGCFromGS_NotifyMailInfo"},
    };
    // The index of the first line from `from` on that holds `text`, or -1.
    const auto lineOf = [&](std::size_t from, const char* text) {
        // The search starts at the given index so that lines from earlier cases are not taken for
        // this one's.
        for (std::size_t i = from; i < log.Lines().size(); ++i)
            if (log.Lines()[i].second.find(text) != std::string::npos) return static_cast<long>(i);
        // The L suffix keeps the type the same as the long returned above; a lambda with a deduced
        // return type does not compile with two different ones.
        return -1L;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Remembered before the action is injected, so that whatever the frame causes lies at or
        // after this index.
        const std::size_t from = log.Lines().size();
        ASSERT_NO_FATAL_FAILURE(Inject(c.action));
        ASSERT_TRUE(StepUntil([&] { return lineOf(from, c.line) >= 0; }));
        if (c.before) {
            // Presence is checked on its own first: a missing line gives -1, which is smaller than
            // any index and would pass the order check below.
            EXPECT_GE(lineOf(from, c.before), 0);
            EXPECT_LT(lineOf(from, c.before), lineOf(from, c.line));
        }
    }
    // Nothing was applied, no routine runs on, and the next message is handled.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurDiamond { Diamond: 5 }"));
    // A sound message after the four broken ones shows that the connection and the dispatch still
    // work.
    ASSERT_TRUE(StepUntil([&] { return user.mGameUserDmd == 5; }));
    // One more frame gives a routine left over from the broken messages the chance to run before
    // the values are checked.
    Frame();
    EXPECT_EQ(user.GameUserNick, "Kept");
    EXPECT_EQ(user.mGameUserGold, 11u);
    // Three for ids 2, 42 and 135; the fourth case, id 122, is the one counted as a handle error.
    // Exact numbers also rule out a second line for the same message.
    EXPECT_EQ(log.Count("Proto parsing exception"), 3);
    EXPECT_EQ(log.Count("Handle Error msgid"), 1);
}

// A program that dispatches without the game's wiring has no handlers: each id says so once.
TEST_F(ReceiveDispatchTest, AnIdWithoutABoundHandlerIsReportedOnce) {
    using Vantrel::Network::NetMessageTable;
    // Takes one handler out of the shared table, which puts this id in the position of one that
    // was never bound.
    NetMessageTable::Bind(GSToGC::eMsgToGCFromGS_GCAskRet, nullptr);
    const std::uint8_t body[] = {0x10, 0x01};
    // Calls the dispatch directly with the bytes, so no server or connection is needed. The same
    // id is sent twice to show that only the first call writes the line.
    CGLCtrl_GameLogic::Instance().HandleNetMsg(body, GSToGC::eMsgToGCFromGS_GCAskRet);
    CGLCtrl_GameLogic::Instance().HandleNetMsg(body, GSToGC::eMsgToGCFromGS_GCAskRet);
    // The table is shared by the whole program, so the handlers are bound again before the check;
    // otherwise later tests would run without this one.
    Vantrel::BindReceivedHandlers();
    // Two calls, one line.
    EXPECT_EQ(log.Count("msgid 5 eMsgToGCFromGS_GCAskRet: no handler"), 1);
}

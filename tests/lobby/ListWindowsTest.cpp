// Long lists in the lobby windows: however many notices arrive in a frame, a window builds
// its rows once, on the next frame, and what it shows then is what the last notice says.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "lobby/LobbyFixture.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/RuneCombineCtrl.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/ChatTaskCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailCtrl.h"
#include "lobby/social/MailModel.h"
#include "lobby/social/MailWindow.h"
#include "lobby/social/SocialCtrl.h"
#include "lobby/social/SocialWindow.h"
#include "net/NetCodec.h"
#include "shell/LobbyCtrl.h"
#include "testkit/LogCapture.h"

namespace lobbytest {
namespace {

using Vantrel::GameEntity::FriendManager;
using Vantrel::Model::MailModel;
using Vantrel::Model::MarketRuneListModel;
using Vantrel::Model::RuneEquipModel;

class ListWindowsTest : public LobbyFixture {
protected:
    void TearDown() override {
        MailModel::Instance().Clear();
        RuneEquipModel::Instance().Clear();
        MarketRuneListModel::Instance().Clear();
        FriendManager::Instance().DelAllList();
        LobbyFixture::TearDown();
    }
    // The notice as the network manager hands a received frame to the protocol controller.
    template <class M>
    static void Receive(int id, M& msg) {
        const std::string body = Vantrel::Network::NetCodec::Encode(msg);
        CGLCtrl_GameLogic::Instance().HandleNetMsg({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()},
                                                   id);
    }
    static int Children(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        return go ? go->transform()->childCount() : -1;
    }
    // The names of the first `n` children, in order.
    static std::vector<std::string> FirstRows(const std::string& path, int n) {
        std::vector<std::string> out;
        engine::GameObject* go = UiDriver::Find(path);
        for (int i = 0; go && i < n && i < go->transform()->childCount(); ++i)
            out.push_back(go->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    testkit::LogCapture log;
};

const std::string kMailRows = "Mails(Clone)/MailList/Panel/Grid";

TEST_F(ListWindowsTest, TheMailListIsBuiltOnceAFrameHoweverManyNoticesChangeIt) {
    constexpr int kMails = 3000;
    GSToGC::NotifyMailList list;
    for (int id = 1; id <= kMails; ++id) {
        auto* m = list.add_maillist();
        m->set_mailid(id);
        m->set_mailtitle("Mail " + std::to_string(id));
        m->set_mailstate(id % 2 ? GSToGC::eMailState_New : GSToGC::eMailState_Look);
    }
    Receive(134, list);
    Vantrel::Ctrl::MailCtrl::Instance().Enter();
    Tick();
    // A box longer than the list shows is cut, and says so.
    constexpr int kShown = static_cast<int>(Vantrel::View::MailWindow::kShownMails);
    ASSERT_EQ(Children(kMailRows), kShown);
    EXPECT_EQ(log.Count("the mail list holds 3000 mails; the first 200 are shown"), 1);
    log.Clear();

    // A frame of removals and marks: the newest mails go or turn old.
    for (int id : {kMails - 1, kMails - 3}) {
        GSToGC::DelAndSortMail d;
        d.set_mailid(id);
        d.set_mailiddel(true);
        Receive(136, d);
    }
    GSToGC::DelAndSortMail mark;
    mark.set_mailid(kMails - 5);
    mark.set_mailiddel(false);
    Receive(136, mark);
    GSToGC::NotifyMailRet refused;
    refused.set_mailid(kMails - 7);
    Receive(601, refused);
    Tick();
    EXPECT_EQ(log.Count("------InitWidget-------------"), 1);
    EXPECT_EQ(Children(kMailRows), kShown);
    EXPECT_EQ(FirstRows(kMailRows, 2), (std::vector<std::string>{std::to_string(kMails - 9), std::to_string(kMails - 11)}));
    EXPECT_TRUE(Shown(kMailRows + "/" + std::to_string(kMails - 9) + "/Highlight"));
    // The next frame has nothing to build again.
    Tick();
    EXPECT_EQ(log.Count("------InitWidget-------------"), 1);
}

// A slot notice names a page and a position of it: past the pages an account can hold, or
// off the ten positions of a page, it is refused with one line, and no slot, page count or
// window changes (a key such as page 0 position 13 would name page 1's slot 3).
TEST_F(ListWindowsTest, SlotNoticesOffTheRunePagesAreRefused) {
    GSToGC::NotifyRunesList held;
    for (auto [page, pos] : {std::pair{1, 3}, std::pair{RuneEquipModel::MaxRunePage - 1, 9}}) {
        auto* slot = held.add_runes_slot_info();
        slot->set_page(page);
        slot->set_slotpos(pos);
        slot->set_runeid(120001);
    }
    Receive(228, held);
    auto& model = RuneEquipModel::Instance();
    ASSERT_EQ(model.pagenum, RuneEquipModel::MaxRunePage - 1);
    ASSERT_EQ(model.runePgae2SlotInfoMap.Count(), 2u);
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct {
        int page, pos;
    } refused[] = {{RuneEquipModel::MaxRunePage, 0}, {99999999, 1}, {kMax, 9}, {-1, 3}, {kMin, 0},
                   {0, 13},  {0, -7},     {1, 10},   {0, kMax}, {0, kMin}};
    int events = 0;
    Callback<std::uint32_t, int, int> onSlot(this, [&](std::uint32_t, int, int) { ++events; });
    Callback<int, int> onUnload(this, [&](int, int) { ++events; });
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneQuipUpdate, onSlot);
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneQuipUnload, onUnload);
    for (const auto& r : refused) {
        SCOPED_TRACE(std::to_string(r.page) + "/" + std::to_string(r.pos));
        log.Clear();
        GSToGC::NotifyRunesList notice;
        auto* slot = notice.add_runes_slot_info();
        slot->set_page(r.page);
        slot->set_slotpos(r.pos);
        slot->set_runeid(120004);
        Receive(228, notice);
        GSToGC::UnloadRune unload;
        unload.set_page(r.page);
        unload.set_pos(r.pos);
        Receive(234, unload);
        EXPECT_EQ(log.Count("is on no rune page; ignored"), 2);
        EXPECT_EQ(model.pagenum, RuneEquipModel::MaxRunePage - 1);
        EXPECT_EQ(model.runePgae2SlotInfoMap.Count(), 2u);
        EXPECT_EQ(*model.runePgae2SlotInfoMap.Find(13), 120001u);
    }
    EXPECT_EQ(events, 0);
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneQuipUpdate, onSlot);
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneQuipUnload, onUnload);
}

// The rune windows open together take a flood of slot and bag notices in one frame: each
// slot shows the last notice for it and every window redraws once, on the next frame.
TEST_F(ListWindowsTest, TheRuneWindowsTakeAFloodOfNoticesInOneFrame) {
    Vantrel::Model::GameUserModel::Instance().UserLevel = 30;
    Vantrel::Ctrl::RuneEquipCtrl::Instance().Enter();
    Vantrel::Ctrl::RuneCombineCtrl::Instance().Enter();
    EventCenter::Broadcast(EGameEvent::eGameEvent_RuneRefeshWindowEnter);
    Tick();
    constexpr int kEntries = 100000;
    std::mt19937 draw(3);
    GSToGC::NotifyRunesList flood;
    std::uint32_t last[10] = {};  // the last rune each position is told of; 0: none
    for (int i = 0; i < kEntries; ++i) {
        auto* slot = flood.add_runes_slot_info();
        const int pos = static_cast<int>(draw() % 12) - 1;
        const std::uint32_t rune = 120001 + draw() % 16;  // runes of the table
        slot->set_slotpos(pos);
        slot->set_runeid(rune);
        if (pos >= 0 && pos < 10) last[pos] = rune;
        auto* bag = flood.add_runesbaginfo();
        bag->set_runeid(120001 + draw() % 20);
        bag->set_num(static_cast<int>(draw() % 5) - 1);
    }
    log.Clear();
    const auto start = std::chrono::steady_clock::now();
    Receive(228, flood);
    Tick();
    // Milliseconds a notice took a slot effect, a relayout and a status text each: seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    const std::string page = "RuneEquip(Clone)/";
    for (int pos = 0; pos < 10; ++pos) {
        const std::string icon = page + "EquipBlank/" + std::to_string(pos) + "/" + std::to_string(pos + 1);
        ASSERT_NE(last[pos], 0u);
        EXPECT_EQ(Sprite(icon), ConfigReader::GetRuneFromID(last[pos])->Icon) << pos;
        EXPECT_EQ(UiDriver::Find(icon)->transform()->childCount(), 1) << "one effect in slot " << pos;
    }
    // The sums are those the page shows when it opens on the same slots (all of page 0),
    // whose lines come in the order of the slots' keys.
    auto lines = [&] {
        std::vector<std::string> out;
        std::string text = Text(page + "InfoWindow/Staus");
        for (std::size_t at; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1))
            out.push_back(text.substr(0, at));
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::string> status = lines();
    EXPECT_FALSE(status.empty());
    Vantrel::Ctrl::RuneEquipCtrl::Instance().Exit();
    Vantrel::Ctrl::RuneEquipCtrl::Instance().Enter();
    Tick();
    EXPECT_EQ(lines(), status);
}

// Friend and black-list notices with many entries: the list shows them all from the next
// frame, built once (one "list updated" tip, not one an entry), online friends first.
TEST_F(ListWindowsTest, TheSocialWindowBuildsAListOfManyEntriesOnce) {
    const std::string rows = "MakeFriends(Clone)/MenuOptions/ListView/Grid";
    Vantrel::Ctrl::SocialCtrl::Instance().Enter();
    Tick();
    constexpr int kEntries = 2000;
    const struct {
        const char* tab;
        int type;
    } lists[] = {{"MyFriends", 1}, {"BlackList", 2}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.tab);
        ASSERT_NO_FATAL_FAILURE(Click("MakeFriends(Clone)/MenuBtn/" + std::string(list.tab)));
        GSToGC::NotifyUserSNSList notice;
        for (int i = 0; i < kEntries; ++i) {
            auto* e = notice.add_info();
            e->set_type(list.type);
            e->set_nickname("N" + std::to_string(i));
            e->set_guididx(static_cast<std::uint64_t>(list.type) * 100000 + i);
            e->set_status(i % 2);
        }
        shown.clear();
        Receive(99, notice);
        Tick();
        EXPECT_EQ(shown, std::vector<int>{-130774});
        // The list shows its first rows only, and says so.
        constexpr int kShown = static_cast<int>(Vantrel::View::SocialWindow::kShownRows);
        EXPECT_EQ(log.Count(std::string("the ") + (list.type == 1 ? "friend list" : "black list") + " holds 2000 entries; the first 200 are shown"), 1);
        ASSERT_EQ(Children(rows), kShown);
        if (list.type == 1) {
            EXPECT_EQ(FirstRows(rows, 2), (std::vector<std::string>{"100001", "100003"}));  // online first
        }
        // The same list again changes each friend's row in place, without a rebuild.
        shown.clear();
        Receive(99, notice);
        Tick();
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(Children(rows), kShown);
    }
}

// A partner's lines arrive by the thousand while the chat shows him: each has its bubble, in
// order, laid out once a frame.
TEST_F(ListWindowsTest, TheChatLaysOutAFloodOfLinesOnce) {
    GSToGC::NotifyUserSNSList friends;
    auto* pal = friends.add_info();
    pal->set_type(1);
    pal->set_nickname("Pal");
    pal->set_guididx(5005);
    pal->set_status(1);
    Receive(99, friends);
    Vantrel::Ctrl::ChatTaskCtrl::Instance().Enter(5005);
    Tick();
    constexpr int kLines = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) {
        GSToGC::NotifyMsgFromUser line;
        line.set_guididx(5005);
        line.set_nickname("Pal");
        line.set_chatstr("line " + std::to_string(i));
        Receive(102, line);
    }
    Tick();
    // Seconds; a layout of every bubble for each line took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    engine::GameObject* table = UiDriver::Find("ChatBox(Clone)/ChatWindow/Scroll View/Table");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->transform()->childCount(), kLines);
    float above = std::numeric_limits<float>::max();
    for (int i = 0; i < kLines; i += 97) {
        const float y = table->transform()->GetChild(i)->localPosition().y;
        EXPECT_LT(y, above) << "bubble " << i;
        above = y;
    }
}

// Lines from tens of thousands of partners while the lobby shows: its new-chat marker looks
// at the conversations once a frame, not once a line.
TEST_F(ListWindowsTest, TheLobbysChatMarkerFollowsAFloodOfPartnersOnceAFrame) {
    Vantrel::Ctrl::LobbyCtrl::Instance().Enter();
    Tick();
    constexpr int kPartners = 40000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPartners; ++i) {
        GSToGC::NotifyMsgFromUser line;
        line.set_guididx(100000 + static_cast<std::uint64_t>(i));
        line.set_nickname("P");
        line.set_chatstr("hi");
        Receive(102, line);
    }
    Tick();
    // Seconds; a walk of every conversation for each line took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(FriendManager::Instance().AllTalkDic.Count(), static_cast<std::size_t>(kPartners));
    EXPECT_TRUE(Shown("UIGameLobby(Clone)/StartMenuManager/Chat/Tip"));
}

}  // namespace
}  // namespace lobbytest

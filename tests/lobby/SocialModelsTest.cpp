// The social store's rows, the mail list's order and answers, and how the mail window reads
// titles and attachment descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailModel.h"
#include "lobby/social/MailWindow.h"
#include "testkit/AllocationCounter.h"
#include "testkit/EngineFixture.h"

using Vantrel::GameEntity::EMailCurtState;
using Vantrel::GameEntity::Friend;
using Vantrel::GameEntity::FriendManager;
using Vantrel::GameEntity::MailData;
using Vantrel::Model::MailModel;
using Vantrel::View::MailWindow;

namespace {

class SocialModelsTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MailModel::Instance().Clear();
        EventCenter::AddListener(EGameEvent::eGameEvent_UpdateMailInfo, onMail_);
    }
    void TearDown() override {
        EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateMailInfo, onMail_);
        MailModel::Instance().Clear();
        auto& store = FriendManager::Instance();
        store.DelAllList();
        store.OnClickKey.Clear();
        EngineFixture::TearDown();
    }
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const auto& [id, mail] : MailModel::Instance().mailList) out.push_back(id);
        return out;
    }
    // The mails announced, -1 for an announcement without a mail.
    std::vector<int> announced;
    Callback<std::shared_ptr<MailData>> onMail_{
        this, [this](const std::shared_ptr<MailData>& m) { announced.push_back(m ? m->MailId : -1); }};
};

TEST_F(SocialModelsTest, TheMailListKeepsNewMailsFirstAndAnswersWhetherATextMustBeAsked) {
    auto& model = MailModel::Instance();
    // An empty list: the text must be asked for, and nothing is announced.
    EXPECT_FALSE(model.CheckMailContentByMailId(4));
    EXPECT_TRUE(announced.empty());

    model.AddMailData(1, 5, "five", EMailCurtState::eMailState_New);
    model.AddMailData(1, 9, "nine", EMailCurtState::eMailState_Look);
    model.AddMailData(1, 7, "seven", EMailCurtState::eMailState_New);
    model.AddMailData(1, 3, "three", EMailCurtState::eMailState_LookedButNotGotGift);
    model.AddMailData(2, 7, "seven again", EMailCurtState::eMailState_New);  // announced twice: listed twice
    model.SortMailList();
    EXPECT_EQ(Ids(), (std::vector<int>{7, 7, 5, 9, 3}));

    // Without its text: ask. Not listed: nothing to ask, and the window learns there is none.
    EXPECT_FALSE(model.CheckMailContentByMailId(7));
    EXPECT_TRUE(model.CheckMailContentByMailId(42));
    EXPECT_EQ(announced, std::vector<int>{-1});
    // The text goes to the first of the two; read, the mail joins the old ones.
    model.UpdateMailInfo(7, "", "1,1,5", "gm", "today");
    EXPECT_EQ(Ids(), (std::vector<int>{7, 5, 9, 7, 3}));
    EXPECT_EQ(model.mailList[3].second->mailContent, std::optional<std::string>(""));  // an empty text is a text
    EXPECT_FALSE(model.mailList[0].second->mailContent);
    EXPECT_TRUE(model.CheckMailContentByMailId(7) == false);  // the first listed 7 has none yet
    EXPECT_EQ(announced, (std::vector<int>{-1, 7}));

    // Handled but kept: marked and sorted among the old ones; removed: gone.
    model.ResetMailList(5, false);
    EXPECT_EQ(model.Find(5)->mailCurtState, EMailCurtState::eMailState_Del);
    EXPECT_EQ(Ids(), (std::vector<int>{7, 9, 7, 5, 3}));
    model.ResetMailList(9, true);
    EXPECT_EQ(Ids(), (std::vector<int>{7, 7, 5, 3}));

    // An id no longer listed changes no mail, yet the window hears of both answers: a text
    // with no mail, and a list to build again.
    announced.clear();
    int lists = 0;
    Callback<> onList{this, [&lists] { ++lists; }};
    EventCenter::AddListener(EGameEvent::eGameEvent_UpdateMailList, onList);
    model.UpdateMailInfo(42, "lost", "1,1,5", "gm", "today");
    model.ResetMailList(42, true);
    model.ResetMailList(42, false);
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateMailList, onList);
    EXPECT_EQ(announced, std::vector<int>{-1});
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(Ids(), (std::vector<int>{7, 7, 5, 3}));
}

// A long list stays in order through removals and marks without being sorted again: each
// change moves what it must in one pass and allocates nothing.
TEST_F(SocialModelsTest, ChangesToALongMailListKeepItsOrderWithoutSortingItAgain) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    auto& model = MailModel::Instance();
    constexpr int kMails = 100000;
    for (int id = 1; id <= kMails; ++id)
        model.AddMailData(1, id, "m", id % 3 == 0 ? EMailCurtState::eMailState_Look : EMailCurtState::eMailState_New);
    model.SortMailList();
    // Marks of new and old mails, removals from both parts, and a mail that is not listed.
    const std::vector<std::pair<int, bool>> changes = {
        {99999, false}, {3, false}, {50000, true}, {99998, true}, {1, false}, {6, true}};
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    std::size_t allocations = 0;
    {
        testkit::AllocationCounter counter;
        for (const auto& [id, del] : changes) model.ResetMailList(id, del);
        allocations = counter.Count();
    }
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    EXPECT_EQ(allocations, 0u);

    // The order a full sort gives.
    std::vector<std::pair<int, bool>> expected;  // id, new
    for (int id = kMails; id >= 1; --id) {
        if (id == 50000 || id == 99998 || id == 6) continue;
        const bool isNew = id % 3 != 0 && id != 99999 && id != 1;
        expected.emplace_back(id, isNew);
    }
    std::stable_partition(expected.begin(), expected.end(), [](const auto& e) { return e.second; });
    ASSERT_EQ(model.mailList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [id, mail] = model.mailList[i];
        ASSERT_EQ(id, expected[i].first) << "at " << i;
        ASSERT_EQ(mail->mailCurtState == EMailCurtState::eMailState_New, expected[i].second) << "at " << i;
    }
    EXPECT_EQ(model.Find(99999)->mailCurtState, EMailCurtState::eMailState_Del);
    EXPECT_EQ(model.Find(3)->mailCurtState, EMailCurtState::eMailState_Del);
}

// Mails announced after a list in order land where a stable sort of the whole list puts
// them: new before old, each part by id from the highest, equal mails in the order they came.
TEST_F(SocialModelsTest, MailsAnnouncedAfterAnOrderedListSortAsTheWholeListWould) {
    using S = EMailCurtState;
    struct Mail {
        int id;
        S state;
    };
    struct Case {
        const char* what;
        std::vector<Mail> first, then;
    } cases[] = {
        {"into an empty list", {}, {{3, S::eMailState_Look}, {5, S::eMailState_New}, {3, S::eMailState_New}}},
        {"ids counting up after the list",
         {{9, S::eMailState_New}, {4, S::eMailState_Look}},
         {{1, S::eMailState_New}, {2, S::eMailState_Look}, {10, S::eMailState_New}, {11, S::eMailState_Look}}},
        {"ids the list already holds, in both parts",
         {{7, S::eMailState_New}, {7, S::eMailState_New}, {5, S::eMailState_Look}, {5, S::eMailState_Del}},
         {{5, S::eMailState_Look}, {7, S::eMailState_New}, {5, S::eMailState_New}, {7, S::eMailState_Look}}},
        {"only old mails after only new ones",
         {{8, S::eMailState_New}, {6, S::eMailState_New}},
         {{9, S::eMailState_Del}, {6, S::eMailState_LookedButNotGotGift}, {1, S::eMailState_Look}}},
        {"one mail ahead of the whole list", {{4, S::eMailState_Look}, {2, S::eMailState_Look}}, {{9, S::eMailState_New}}},
        {"mails in no order, some ids twice",
         {{6, S::eMailState_New}, {2, S::eMailState_Look}},
         {{3, S::eMailState_New}, {8, S::eMailState_New}, {1, S::eMailState_New}, {8, S::eMailState_New},
          {6, S::eMailState_New}, {2, S::eMailState_Look}, {4, S::eMailState_Del}, {2, S::eMailState_Look}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& model = MailModel::Instance();
        model.Clear();
        int serial = 0;  // each mail's title tells which one it is
        for (const Mail& m : c.first) model.AddMailData(1, m.id, std::to_string(serial++), m.state);
        model.SortMailList();
        // The reference: every mail in the order announced, sorted stably as a whole.
        std::vector<std::pair<int, std::string>> expected;  // id, title
        std::vector<bool> isNew;
        for (const auto& [id, mail] : model.mailList) {
            expected.emplace_back(id, mail->mailTitle);
            isNew.push_back(mail->mailCurtState == S::eMailState_New);
        }
        for (const Mail& m : c.then) {
            expected.emplace_back(m.id, std::to_string(serial));
            isNew.push_back(m.state == S::eMailState_New);
            model.AddMailData(1, m.id, std::to_string(serial++), m.state);
        }
        std::vector<std::size_t> order(expected.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (isNew[a] != isNew[b]) return static_cast<bool>(isNew[a]);
            return expected[a].first > expected[b].first;
        });
        model.SortMailList();
        ASSERT_EQ(model.mailList.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(model.mailList[i].first, expected[order[i]].first) << "at " << i;
            EXPECT_EQ(model.mailList[i].second->mailTitle, expected[order[i]].second) << "at " << i;
        }
    }
}

TEST_F(SocialModelsTest, ARowTitleCutsALongMiddlePartEverywhereItOccurs) {
    struct Case {
        const char* title;
        const char* shown;
    } cases[] = {
        {"[System]Welcome to the arena[2016]", "[System]Welcom...[2016]"},
        {"[a]12345[b]", "[a]12345[b]"},               // five characters stay
        {"[a]123456[b]", "[a]123456...[b]"},          // six are already cut
        {"abc", "abc"},                               // no brackets
        {"Welcome home[1", "Welcom...[1"},             // no "]": from the start
        {"[x]Welcome home", "[x]Welcome home"},       // no "[" after the "]"
        {"[1]ab[2]cdefgh[3]", "[1]ab[2]c...[3]"},      // the last "[" ends the middle part
        {"]abcdefg[abcdefg", "]abcdef...[abcdef..."},  // every occurrence
        {"[s]勇者勇者勇者勇者[e]", "[s]勇者勇者勇者...[e]"},  // counted in UTF-16 units
    };
    for (const Case& c : cases) EXPECT_EQ(MailWindow::ShortTitle(c.title), c.shown) << c.title;
}

TEST_F(SocialModelsTest, AnAttachmentDescriptionIsReadItemByItem) {
    EXPECT_EQ(MailWindow::GiftItems("1,1,500|2,2,10||3,120001,1|"),
              (std::vector<std::string>{"1,1,500", "2,2,10", "3,120001,1"}));
    EXPECT_TRUE(MailWindow::GiftItems("").empty());
    struct Case {
        const char* item;
        std::optional<MailWindow::GiftItem> read;
    } cases[] = {
        {"3,120001,1", MailWindow::GiftItem{3, 120001, "1"}},
        {"1,1,x500", MailWindow::GiftItem{1, 1, "x500"}},  // the count is shown as written
        {" 2 , 7 ,10", MailWindow::GiftItem{2, 7, "10"}},
        {"1,2", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"one,2,3", std::nullopt},
        {"1,99999999999,3", std::nullopt},  // past 32 bits
    };
    for (const Case& c : cases) {
        const auto read = MailWindow::ParseGift(c.item);
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.item;
        if (!read) continue;
        EXPECT_EQ(read->kind, c.read->kind) << c.item;
        EXPECT_EQ(read->goodsId, c.read->goodsId) << c.item;
        EXPECT_EQ(read->count, c.read->count) << c.item;
    }
}

TEST_F(SocialModelsTest, TheStoreFindsARowByItsEntrysIdButNeverForIdZeroOrAGoneRow) {
    auto& store = FriendManager::Instance();
    auto zero = std::make_shared<Friend>();
    auto pal = std::make_shared<Friend>();
    pal->SetFriendInfo(50, "pal", 2, true, 0);
    engine::GameObject* rowZero = engine::GameObject::Create("row0");
    engine::GameObject* rowPal = engine::GameObject::Create("row50");
    store.AddOnClickKey(rowZero, zero);
    store.AddOnClickKey(rowPal, pal);
    store.AddOnClickKey(rowPal, zero);  // a row is recorded once
    EXPECT_EQ(store.GetObj(0), nullptr);
    EXPECT_EQ(store.GetObj(50), rowPal);
    engine::DestroyImmediate(rowPal);
    EXPECT_EQ(store.GetObj(50), nullptr);

    // Log-out empties the lists and the conversations only.
    store.AddFriend(50, pal);
    store.AddFriend(50, zero);  // the first entry stays
    EXPECT_EQ(*store.AllFriends.Find(50), pal);
    store.AllSearch.Add("pal", "2");
    store.AddInvite(50, 2, "pal");
    store.AllTalkDic.Add(50, std::make_shared<Vantrel::GameEntity::IChat>());
    store.DelAllList();
    EXPECT_EQ(store.AllFriends.Count() + store.AllBlackDic.Count() + store.AllTalkDic.Count(), 0u);
    EXPECT_EQ(store.AllSearch.Count(), 1u);
    EXPECT_EQ(store.RoomInvite.Count(), 1u);
    EXPECT_EQ(store.OnClickKey.Count(), 2u);
    store.RoomInvite.Clear();
    store.AllSearch.Clear();
}

// Every row of a long list is found by its entry's id in one look-up: a friend list's
// worth of online changes costs a step each, not a walk of the rows each.
TEST_F(SocialModelsTest, TheStoreFindsEachRowOfALongListByLookUp) {
    auto& store = FriendManager::Instance();
    constexpr int kRows = 100000;
    std::vector<engine::GameObject*> rows;
    for (int i = 1; i <= kRows; ++i) {
        auto entry = std::make_shared<Friend>();
        entry->SetFriendInfo(static_cast<std::uint64_t>(i), "f", 1, true, 0);
        rows.push_back(engine::GameObject::Create("row"));
        store.AddOnClickKey(rows.back(), entry);
    }
    const auto start = std::chrono::steady_clock::now();
    int found = 0;
    for (int i = 1; i <= kRows; ++i) found += store.GetObj(static_cast<std::uint64_t>(i)) == rows[i - 1] ? 1 : 0;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(found, kRows);
    // A row taken off, or cleared with the others, is not found any more.
    store.RemoveOnClickKey(rows[4]);
    EXPECT_EQ(store.GetObj(5), nullptr);
    EXPECT_EQ(store.GetObj(6), rows[5]);
    store.ClearOnClickKey();
    EXPECT_EQ(store.GetObj(6), nullptr);
}

}  // namespace

#include "core/EventCenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/AllocationCounter.h"

namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::ThrowsMessage;
using E = EGameEvent;

// Listeners that write what they saw into a shared journal.
struct Recorder {
    std::vector<std::string>* journal;
    std::string tag;
    void OnNone() { journal->push_back(tag); }
    void OnInt(int v) { journal->push_back(tag + ":" + std::to_string(v)); }
    void OnUInt(std::uint32_t v) { journal->push_back(tag + ":u" + std::to_string(v)); }
};

struct Base {
    virtual ~Base() = default;
    virtual void OnEvent() { journal->push_back("base"); }
    std::vector<std::string>* journal = nullptr;
};
struct Derived : Base {
    void OnEvent() override { journal->push_back("derived"); }
};

TEST(EventCenterTest, ListenerAndBroadcastErrorsCarryTheirTexts) {
    std::vector<std::string> journal;
    Recorder r{&journal, "r"};

    // Adding another delegate type than the id's first listener.
    const Callback<int> first(&r, &Recorder::OnInt);
    EventCenter::AddListener(E::eGameEvent_RefreshGoodHero, first);
    EXPECT_THAT([&] { EventCenter::AddListener(E::eGameEvent_RefreshGoodHero, Callback<std::uint32_t>(&r, &Recorder::OnUInt)); },
                ThrowsMessage<EventCenter::ListenerException>(Eq(
                    "Attempting to add listener with inconsistent signature for event type eGameEvent_RefreshGoodHero. "
                    "Current listeners have type Callback<int> and listener being added has type Callback<uint>")));
    EventCenter::Broadcast(E::eGameEvent_RefreshGoodHero, 7);
    EXPECT_THAT(journal, ElementsAre("r:7"));  // the first listener stays, alone

    // Removing with another delegate type.
    EXPECT_THAT([&] { EventCenter::RemoveListener(E::eGameEvent_RefreshGoodHero, Callback<>(&r, &Recorder::OnNone)); },
                ThrowsMessage<EventCenter::ListenerException>(Eq(
                    "Attempting to remove listener with inconsistent signature for event type eGameEvent_RefreshGoodHero. "
                    "Current listeners have type Callback<int> and listener being removed has type Callback")));

    // Broadcasting with other argument types (a uint is not an int).
    journal.clear();
    EXPECT_THAT([&] { EventCenter::Broadcast(E::eGameEvent_RefreshGoodHero, 7u); },
                ThrowsMessage<EventCenter::BroadcastException>(
                    Eq("Broadcasting message \"eGameEvent_RefreshGoodHero\" but listeners have a different signature "
                       "than the broadcaster.")));
    EXPECT_THROW(EventCenter::Broadcast(E::eGameEvent_RefreshGoodHero), EventCenter::BroadcastException);
    EXPECT_TRUE(journal.empty());
    EventCenter::RemoveListener(E::eGameEvent_RefreshGoodHero, first);

    // Removing from an id the bus never knew, or whose last listener went; ids outside
    // the enumeration print as numbers.
    for (E id : {E::eGameEvent_RefreshGoodHero, E::eGameEvent_CsGetNewHero, static_cast<E>(777)}) {
        const std::string name = id == static_cast<E>(777) ? "777" : Vantrel::EnumName(id);
        EXPECT_THAT([&] { EventCenter::RemoveListener(id, first); },
                    ThrowsMessage<EventCenter::ListenerException>(
                        Eq("Attempting to remove listener for type \"" + name +
                           "\" but Messenger doesn't know about this event type.")));
        EXPECT_NO_THROW(EventCenter::Broadcast(id, 1));
    }

    // An id that holds no delegate (an empty one was added).
    EventCenter::AddListener(E::eGameEvent_RefreshTimeLimitHero, Callback<int>());
    EXPECT_THAT([&] { EventCenter::RemoveListener(E::eGameEvent_RefreshTimeLimitHero, first); },
                ThrowsMessage<EventCenter::ListenerException>(
                    Eq("Attempting to remove listener with for event type \"eGameEvent_RefreshTimeLimitHero\" but "
                       "current listener is null.")));
    EXPECT_THROW(EventCenter::Broadcast(E::eGameEvent_RefreshTimeLimitHero, 1), EventCenter::BroadcastException);
    EXPECT_TRUE(journal.empty());
}

TEST(EventCenterTest, ListenersRunInOrderAndAThrowingOneEndsTheBroadcast) {
    std::vector<std::string> journal;
    bool aThrows = false;
    const Callback<int> a([&](int v) {
        journal.push_back("A" + std::to_string(v));
        if (aThrows) throw std::runtime_error("listener failed");
    });
    Recorder b{&journal, "B"};
    Recorder c{&journal, "C"};
    EventCenter::AddListener(E::eGameEvent_HeroRealSelect, a);
    EventCenter::AddListener(E::eGameEvent_HeroRealSelect, Callback<int>(&b, &Recorder::OnInt));
    EventCenter::AddListener(E::eGameEvent_HeroRealSelect, Callback<int>(&c, &Recorder::OnInt));

    EventCenter::Broadcast(E::eGameEvent_HeroRealSelect, 1);
    EXPECT_THAT(journal, ElementsAre("A1", "B:1", "C:1"));

    journal.clear();
    aThrows = true;
    EXPECT_THAT([&] { EventCenter::Broadcast(E::eGameEvent_HeroRealSelect, 2); },
                ThrowsMessage<std::runtime_error>(Eq("listener failed")));
    EXPECT_THAT(journal, ElementsAre("A2"));
    EXPECT_EQ(EventCenter::ListenerCount(E::eGameEvent_HeroRealSelect), 3u);  // nothing was lost

    EventCenter::RemoveListener(E::eGameEvent_HeroRealSelect, a);
    EventCenter::RemoveListener(E::eGameEvent_HeroRealSelect, Callback<int>(&b, &Recorder::OnInt));
    EventCenter::RemoveListener(E::eGameEvent_HeroRealSelect, Callback<int>(&c, &Recorder::OnInt));
}

TEST(EventCenterTest, ABroadcastCallsTheListenersSubscribedWhenItStarted) {
    std::vector<std::string> journal;
    const E id = E::eGameEvent_HeroFirstTime;
    Callback<int> a, b, c;
    a = Callback<int>([&](int v) {
        journal.push_back("A" + std::to_string(v));
        EventCenter::RemoveListener(id, b);  // B's turn has not come yet: it still runs now
        EventCenter::RemoveListener(id, a);  // runs once, never again
        EventCenter::AddListener(id, c);     // runs from the next broadcast on
    });
    b = Callback<int>([&](int v) { journal.push_back("B" + std::to_string(v)); });
    c = Callback<int>([&](int v) { journal.push_back("C" + std::to_string(v)); });
    EventCenter::AddListener(id, a);
    EventCenter::AddListener(id, b);

    EventCenter::Broadcast(id, 1);
    EventCenter::Broadcast(id, 2);
    EXPECT_THAT(journal, ElementsAre("A1", "B1", "C2"));
    EventCenter::RemoveListener(id, c);

    // Broadcasts from inside a listener, of another id or of the same one, run to the end
    // before the outer one goes on.
    journal.clear();
    const E inner = E::eGameEvent_HeroSecondTime;
    int depth = 0;
    const Callback<int> outerFirst([&](int v) {
        journal.push_back("1@" + std::to_string(v));
        if (depth++ == 0) {
            EventCenter::Broadcast(inner, v);
            EventCenter::Broadcast(id, v + 10);
        }
    });
    const Callback<int> outerSecond([&](int v) { journal.push_back("2@" + std::to_string(v)); });
    const Callback<int> innerOnly([&](int v) { journal.push_back("inner@" + std::to_string(v)); });
    EventCenter::AddListener(id, outerFirst);
    EventCenter::AddListener(id, outerSecond);
    EventCenter::AddListener(inner, innerOnly);
    EventCenter::Broadcast(id, 1);
    EXPECT_THAT(journal, ElementsAre("1@1", "inner@1", "1@11", "2@11", "2@1"));
    EventCenter::RemoveListener(id, outerFirst);
    EventCenter::RemoveListener(id, outerSecond);
    EventCenter::RemoveListener(inner, innerOnly);
}

// A long list of listeners (one per icon of a crowded minimap) behaves as a short one: the
// order holds through removals anywhere in it, also while broadcasts run, and a removed
// listener whose turn has not come is still called by the broadcast that was running.
TEST(EventCenterTest, ALongListKeepsItsOrderThroughRemovalsAnywhereAlsoDuringABroadcast) {
    constexpr int kListeners = 100;
    const E id = E::eGameEvent_ChangeMapState;
    std::vector<std::string> journal;
    std::vector<Recorder> recs;
    for (int i = 0; i <= kListeners; ++i) recs.push_back({&journal, i == kListeners ? "late" : std::to_string(i)});
    auto listener = [&](int i) { return Callback<>(&recs[static_cast<std::size_t>(i)], &Recorder::OnNone); };
    auto position = [&](const std::string& tag) { return std::find(journal.begin(), journal.end(), tag) - journal.begin(); };

    for (int i = 0; i < kListeners; ++i) EventCenter::AddListener(id, listener(i));
    // Listener 3 comes again at the end: removing it takes that last one.
    EventCenter::AddListener(id, listener(3));
    EventCenter::RemoveListener(id, listener(3));
    // Taken out from the front, the middle and the end.
    for (int i : {0, 1, 50, 99}) EventCenter::RemoveListener(id, listener(i));
    EventCenter::Broadcast(id);
    ASSERT_EQ(journal.size(), static_cast<std::size_t>(kListeners - 4));
    EXPECT_EQ(journal.front(), "2");
    EXPECT_EQ(journal[1], "3");
    EXPECT_EQ(journal[47], "49");
    EXPECT_EQ(journal[48], "51");
    EXPECT_EQ(journal.back(), "98");
    for (int i = 2; i < kListeners - 1; ++i)
        if (i != 50) EventCenter::RemoveListener(id, listener(i));
    ASSERT_EQ(EventCenter::ListenerCount(id), 0u);

    // Three listeners stand in for 10, 70 and 80: the first takes out 60, whose turn has not
    // come (it still runs in this broadcast); the second takes itself out; the third takes
    // out 5, which ran already, and adds "late", which runs from the next broadcast on.
    const Callback<> takesSixty(&journal, [&] {
        journal.push_back("takes 60");
        EventCenter::RemoveListener(id, listener(60));
    });
    Callback<> takesItself;
    takesItself = Callback<>(&recs, [&] {
        journal.push_back("takes itself");
        EventCenter::RemoveListener(id, takesItself);
    });
    bool once = true;
    const Callback<> addsLate(&once, [&] {
        if (!once) return;
        once = false;
        EventCenter::RemoveListener(id, listener(5));
        EventCenter::AddListener(id, listener(kListeners));
    });
    for (int i = 0; i < kListeners; ++i)
        EventCenter::AddListener(id, i == 10 ? takesSixty : i == 70 ? takesItself : i == 80 ? addsLate : listener(i));
    journal.clear();
    EventCenter::Broadcast(id);
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(kListeners - 1));  // 97 listeners and two notes
    EXPECT_EQ(position("takes 60"), 10);
    EXPECT_EQ(position("60"), 60);
    EXPECT_EQ(position("takes itself"), 70);
    EXPECT_EQ(journal.back(), "99");

    journal.clear();
    EventCenter::Broadcast(id);
    for (const char* gone : {"5", "60", "takes itself"}) EXPECT_EQ(position(gone), static_cast<long>(journal.size())) << gone;
    EXPECT_EQ(position("6"), 5);
    EXPECT_EQ(journal.back(), "late");
    EXPECT_EQ(EventCenter::ListenerCount(id), static_cast<std::size_t>(kListeners - 2));

    // Every listener out, from the first to the last: the id is forgotten.
    EventCenter::RemoveListener(id, takesSixty);
    EventCenter::RemoveListener(id, addsLate);
    for (int i = 0; i <= kListeners; ++i) EventCenter::RemoveListener(id, listener(i));
    EXPECT_EQ(EventCenter::ListenerCount(id), 0u);
    EXPECT_THROW(EventCenter::RemoveListener(id, listener(1)), EventCenter::ListenerException);
}

// Many subscriptions and removals in a random order, duplicates and listeners that are not
// there included: the bus calls, at every step, what a plain list of the subscriptions
// (append, take out the last equal one) would.
TEST(EventCenterTest, ARandomRunOfSubscriptionsMatchesAPlainList) {
    const E id = E::eGameEvent_UpdateMiniMap;
    std::vector<std::string> journal;
    std::vector<Recorder> recs;
    for (int i = 0; i < 150; ++i) recs.push_back({&journal, std::to_string(i)});
    std::vector<int> model;  // what the bus should hold, in order
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 3000; ++step) {
        const int who = static_cast<int>(next(static_cast<std::uint32_t>(recs.size())));
        const Callback<> cb(&recs[static_cast<std::size_t>(who)], &Recorder::OnNone);
        if (next(100) < 55) {
            EventCenter::AddListener(id, cb);
            model.push_back(who);
        } else if (!model.empty()) {
            EventCenter::RemoveListener(id, cb);
            if (auto it = std::find(model.rbegin(), model.rend(), who); it != model.rend()) model.erase(std::next(it).base());
        }
        if (step % 50 != 0 && step != 2999) continue;
        journal.clear();
        EventCenter::Broadcast(id);
        std::vector<std::string> want;
        for (int m : model) want.push_back(std::to_string(m));
        ASSERT_EQ(journal, want) << "step " << step;
        ASSERT_EQ(EventCenter::ListenerCount(id), model.size());
    }
    while (!model.empty()) {
        EventCenter::RemoveListener(id, Callback<>(&recs[static_cast<std::size_t>(model.front())], &Recorder::OnNone));
        model.erase(std::find(model.rbegin(), model.rend(), model.front()).base() - 1);
    }
    EXPECT_EQ(EventCenter::ListenerCount(id), 0u);
}

TEST(EventCenterTest, RemovalTakesTheLastEqualEntryAndForgetsTheIdWithItsLastListener) {
    std::vector<std::string> journal;
    Recorder h{&journal, "H"};
    Recorder g{&journal, "G"};
    Recorder other{&journal, "O"};
    const E id = E::eGameEvent_ReconnectToBatttle;
    EventCenter::AddListener(id, Callback<>(&h, &Recorder::OnNone));
    EventCenter::AddListener(id, Callback<>(&g, &Recorder::OnNone));
    EventCenter::AddListener(id, Callback<>(&h, &Recorder::OnNone));
    EventCenter::Broadcast(id);
    EXPECT_THAT(journal, ElementsAre("H", "G", "H"));

    // Freshly built delegates equal to the stored ones: the last H goes.
    journal.clear();
    EventCenter::RemoveListener(id, Callback<>(&h, &Recorder::OnNone));
    EventCenter::Broadcast(id);
    EXPECT_THAT(journal, ElementsAre("H", "G"));

    // Another object with the same method, or the same object with another method, is a
    // different listener: nothing changes and it is no error.
    EventCenter::RemoveListener(id, Callback<>(&other, &Recorder::OnNone));
    EventCenter::RemoveListener(id, Callback<>([] {}));
    EXPECT_EQ(EventCenter::ListenerCount(id), 2u);

    EventCenter::RemoveListener(id, Callback<>(&h, &Recorder::OnNone));
    EventCenter::RemoveListener(id, Callback<>(&g, &Recorder::OnNone));
    EXPECT_EQ(EventCenter::ListenerCount(id), 0u);
    journal.clear();
    EventCenter::Broadcast(id);
    EXPECT_TRUE(journal.empty());
    EXPECT_THROW(EventCenter::RemoveListener(id, Callback<>(&g, &Recorder::OnNone)), EventCenter::ListenerException);
    // The id is free again for any delegate type.
    EventCenter::AddListener(id, Callback<int>(&g, &Recorder::OnInt));
    EventCenter::RemoveListener(id, Callback<int>(&g, &Recorder::OnInt));
}

TEST(EventCenterTest, BoundVirtualMethodsCallTheOverrideAndRemoveThroughAnyBase) {
    std::vector<std::string> journal;
    Derived d;
    d.journal = &journal;
    Base* asBase = &d;
    const E id = E::eGameEvent_LoginEnter;
    const std::size_t before = EventCenter::ListenerCount(id);
    EventCenter::AddListener(id, Callback<>(asBase, &Base::OnEvent));
    EventCenter::Broadcast(id);
    EXPECT_THAT(journal, ElementsAre("derived"));
    // The same object and method named through the derived type is the same listener.
    EventCenter::RemoveListener(id, Callback<>(&d, &Base::OnEvent));
    EXPECT_EQ(EventCenter::ListenerCount(id), before);
}

TEST(EventCenterTest, ArgumentTypesSelectTheDelegateType) {
    std::vector<std::string> seen;
    const Callback<std::uint64_t, std::uint32_t, std::uint64_t> beAtk(
        [&](std::uint64_t a, std::uint32_t b, std::uint64_t c) {
            seen.push_back(std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c));
        });
    const Callback<std::string, std::string> found(
        [&](const std::string& a, const std::string& b) { seen.push_back(a + "+" + b); });
    EventCenter::AddListener(E::eGameEvent_BroadcastBeAtk, beAtk);
    EventCenter::AddListener(E::eGameEvent_FindFriendInfo, found);

    const std::uint64_t guid = 1ull << 40;
    EventCenter::Broadcast<std::uint64_t, std::uint32_t, std::uint64_t>(E::eGameEvent_BroadcastBeAtk, guid, 3, 4);
    EventCenter::Broadcast(E::eGameEvent_FindFriendInfo, "nick", std::string("head"));  // text literals are strings
    EventCenter::Broadcast(E::eGameEvent_FindFriendInfo, std::string_view("view"), "x");
    EXPECT_THROW(EventCenter::Broadcast(E::eGameEvent_BroadcastBeAtk, guid, 3, 4), EventCenter::BroadcastException);
    EXPECT_THAT(seen, ElementsAre("1099511627776/3/4", "nick+head", "view+x"));

    EventCenter::RemoveListener(E::eGameEvent_BroadcastBeAtk, beAtk);
    EventCenter::RemoveListener(E::eGameEvent_FindFriendInfo, found);
}

TEST(EventCenterTest, SendEventBroadcastsTheRecordUnderItsOwnId) {
    std::vector<std::string> seen;
    const Callback<Vantrel::CEvent> onRecord([&](const Vantrel::CEvent& evt) {
        seen.push_back(Vantrel::EnumName(evt.GetEventId()) + " lv=" + std::to_string(*evt.GetParamAs<int>("lv")));
    });
    EventCenter::AddListener(E::eGameEent_UpLv, onRecord);
    Vantrel::CEvent evt(E::eGameEent_UpLv);
    evt.AddParam("lv", 12);
    EventCenter::SendEvent(evt);
    EXPECT_THAT(seen, ElementsAre("eGameEent_UpLv lv=12"));
    EventCenter::RemoveListener(E::eGameEent_UpLv, onRecord);
}

TEST(EventCenterTest, BroadcastsDoNotAllocate) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    int calls = 0;
    const Callback<> none([&calls] { ++calls; });
    const Callback<int> one([&calls](int v) { calls += v; });
    EventCenter::AddListener(E::eGameEvent_UpdateMiniMap, none);
    EventCenter::AddListener(E::eGameEvent_LocalPlayerLevelChange, one);
    {
        testkit::AllocationCounter counter;
        EventCenter::Broadcast(E::eGameEvent_OpenUIPlay);  // nobody ever subscribed
        EventCenter::Broadcast(E::eGameEvent_OpenUIPlay, 5);
        EventCenter::Broadcast(E::eGameEvent_UpdateMiniMap);
        EventCenter::Broadcast(E::eGameEvent_LocalPlayerLevelChange, 2);
        EXPECT_EQ(counter.Count(), 0u);
        // The counter does see allocations: a text literal becomes a string first.
        EventCenter::Broadcast(E::eGameEvent_OpenUIPlay, "a text longer than any small-string buffer");
        EXPECT_GT(counter.Count(), 0u);
    }
    EXPECT_EQ(calls, 3);
    EventCenter::RemoveListener(E::eGameEvent_UpdateMiniMap, none);
    EventCenter::RemoveListener(E::eGameEvent_LocalPlayerLevelChange, one);
}

}  // namespace

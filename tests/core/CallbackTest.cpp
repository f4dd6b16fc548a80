/*
 * Pins down the delegate type: the name it prints for itself, how lists of targets are joined, cut
 * and compared, and what happens when a list is dropped while it runs. Many targets report through
 * one shared journal, cleared before each test, so an expected call order is the content of that
 * journal. Removal and comparison both rest on the identity of a target, that is, which object and
 * method or which callable it is, and not on what it does when called.
 */
#include "core/Callback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CEvent.h"
#include "core/EGameEvent.h"
#include "core/GameLog.h"

namespace game_entity {
struct Ientity {};
}  // namespace game_entity

namespace {

using testing::ElementsAre;

// The free functions below have no object or capture to write through, so the journal has to be
// global.
std::vector<std::string> g_calls;
void FreeA() { g_calls.push_back("freeA"); }
void FreeB() { g_calls.push_back("freeB"); }

struct Named {
    std::string tag;
    void Run() { g_calls.push_back(tag); }
    void Other() { g_calls.push_back(tag + "-other"); }
};

// Two polymorphic bases: one object seen through either is one target.
struct Left {
    virtual ~Left() = default;
    virtual void OnLeft() { g_calls.push_back("left"); }
};
struct Right {
    virtual ~Right() = default;
    int pad = 0;
    virtual void OnRight() { g_calls.push_back("right"); }
};
// Left and Right are both polymorphic, so their parts of a Both lie at different addresses.
// Comparing the raw pointers a caller passed would take one object for two.
struct Both : Left, Right {};

// The same lambda expression each time, owned by `owner`.
Callback<> OwnedBy(const void* owner) {
    // Each call builds a new closure of the same type, so two results are not copies of each other
    // and can only be matched by owner and callable type.
    return Callback<>(owner, [] { g_calls.push_back("owned"); });
}

class CallbackTest : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(CallbackTest, TypeNamesReadLikeTheDeclaredTypes) {
    // Integers print by size and sign, so int64_t and long long both give "long" even where they
    // are different C++ types. A pointer or shared_ptr prints as the type it points to, and
    // namespaces and enclosing classes are dropped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Callback<>::TypeName(), "Callback"},
        {Callback<int>::TypeName(), "Callback<int>"},
        {Callback<std::uint32_t>::TypeName(), "Callback<uint>"},
        {Callback<std::int64_t>::TypeName(), "Callback<long>"},
        {Callback<long long>::TypeName(), "Callback<long>"},
        {Callback<std::uint64_t, std::uint32_t, std::uint64_t>::TypeName(), "Callback<ulong, uint, ulong>"},
        {Callback<float, bool, double>::TypeName(), "Callback<float, bool, double>"},
        {Callback<std::string, std::string>::TypeName(), "Callback<string, string>"},
        {Callback<Vantrel::CEvent>::TypeName(), "Callback<CEvent>"},
        {Callback<EGameEvent>::TypeName(), "Callback<EGameEvent>"},
        {Callback<Vantrel::GameLog::UIEventType>::TypeName(), "Callback<UIEventType>"},
        {Callback<game_entity::Ientity*>::TypeName(), "Callback<Ientity>"},
        {Callback<std::shared_ptr<const game_entity::Ientity>>::TypeName(), "Callback<Ientity>"},
        {Callback<int, std::string, Callback<bool>>::TypeName(), "Callback<int, string, Callback<bool>>"},
        {Callback<Named>::TypeName(), "Callback<Named>"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST_F(CallbackTest, CombiningAppendsAndRemovingTakesTheLastEqualRun) {
    Named x{"x"}, y{"y"};
    const Callback<> cx(&x, &Named::Run), cy(&y, &Named::Run), fa(&FreeA), fb(&FreeB);

    // Duplicates are kept, giving x, freeA, y, freeA, x at indices 0 to 4. Every case below
    // subtracts from this same list, so subtraction must leave its left operand unchanged.
    Callback<> all = cx + fa + cy + fa + cx;
    EXPECT_EQ(all.Count(), 5u);
    all();
    EXPECT_THAT(g_calls, ElementsAre("x", "freeA", "y", "freeA", "x"));

    struct Case {
        Callback<> removed;
        std::vector<std::string> left;
    };
    // A removal takes out its whole run or nothing. FreeA is at 1 and 3, so 3 goes; cy + fa
    // matches at 2 and 3; fa + cx matches at 3 and 4.
    const std::vector<Case> cases = {
        {Callback<>(&FreeA), {"x", "freeA", "y", "x"}},  // last equal entry only
        {cy + fa, {"x", "freeA", "x"}},                  // a run of entries, matched in order
        {fa + cx, {"x", "freeA", "y"}},
        {fb, {"x", "freeA", "y", "freeA", "x"}},          // absent: unchanged
        {cx + cy, {"x", "freeA", "y", "freeA", "x"}},     // not contiguous: unchanged
        {Callback<>(&x, &Named::Other), {"x", "freeA", "y", "freeA", "x"}},
        {Callback<>(), {"x", "freeA", "y", "freeA", "x"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        (all - c.removed)();
        EXPECT_EQ(g_calls, c.left);
    }
    EXPECT_TRUE(((cx + fa) - (cx + fa)).IsEmpty());
    EXPECT_TRUE((cx - cx) == nullptr);
    EXPECT_TRUE((Callback<>() + Callback<>()).IsEmpty());
}

TEST_F(CallbackTest, IdentityDecidesEquality) {
    Named x{"x"}, y{"y"};
    Both both;
    Left* asLeft = &both;
    Right* asRight = &both;
    int owner1 = 0, owner2 = 0;
    // Without an owner, a callable is equal only to copies of the same delegate; another empty
    // lambda written out again is a different target.
    const Callback<> lambda([] {});
    const Callback<> lambdaCopy = lambda;

    struct Case {
        Callback<> a, b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {Callback<>(&x, &Named::Run), Callback<>(&x, &Named::Run), true},
        {Callback<>(&x, &Named::Run), Callback<>(&y, &Named::Run), false},
        {Callback<>(&x, &Named::Run), Callback<>(&x, &Named::Other), false},
        {Callback<>(asLeft, &Left::OnLeft), Callback<>(&both, &Left::OnLeft), true},
        {Callback<>(asRight, &Right::OnRight), Callback<>(&both, &Right::OnRight), true},
        {Callback<>(&FreeA), Callback<>(&FreeA), true},
        {Callback<>(&FreeA), Callback<>(&FreeB), false},
        {lambda, lambdaCopy, true},
        {lambda, Callback<>([] {}), false},
        {OwnedBy(&owner1), OwnedBy(&owner1), true},
        {OwnedBy(&owner1), OwnedBy(&owner2), false},
        {Callback<>(&FreeA) + lambda, Callback<>(&FreeA) + lambdaCopy, true},
        {Callback<>(&FreeA) + lambda, lambda + Callback<>(&FreeA), false},
        {Callback<>(), nullptr, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;

    // A bound method called through the second base reaches the right object.
    Callback<>(asRight, &Right::OnRight)();
    EXPECT_THAT(g_calls, ElementsAre("right"));
}

TEST_F(CallbackTest, ACallFinishesTheListItStartedWith) {
    Callback<int> held;
    std::vector<int> seen;
    const Callback<int> first([&](int v) {
        seen.push_back(v);
        held = nullptr;  // drops the only other owner of the running list
    });
    const Callback<int> second([&](int v) { seen.push_back(v * 10); });
    held = first + second;
    // The running call must hold its own share of the list: once first has cleared held, second
    // still has to be there to record 4 * 10 = 40.
    held(4);
    EXPECT_THAT(seen, ElementsAre(4, 40));
    EXPECT_TRUE(held.IsEmpty());
    held(5);  // calling no delegate does nothing
    EXPECT_THAT(seen, ElementsAre(4, 40));

    // A callable keeps its own state across calls, in every copy of the delegate.
    const Callback<> counter([n = 0, &seen]() mutable { seen.push_back(++n); });
    // Both entries reach one callable, so n goes to 1 and then 2. A separate copy of the lambda in
    // each entry would record 1 twice.
    const Callback<> twice = counter + counter;
    twice();
    EXPECT_THAT(seen, ElementsAre(4, 40, 1, 2));
}

TEST_F(CallbackTest, BindingANullObjectIsRefused) {
    Named* nobody = nullptr;
    EXPECT_THROW(Callback<>(nobody, &Named::Run), std::invalid_argument);
    // A null function pointer, unlike a null object, is no error and gives the empty delegate. The
    // cast supplies the pointer type that a bare nullptr lacks.
    EXPECT_TRUE(Callback<>(static_cast<void (*)()>(nullptr)).IsEmpty());
}

}  // namespace

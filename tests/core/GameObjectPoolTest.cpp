/*
 * Runs the object pool inside the engine fixture: instances are made from prefabs by path,
 * released with a kind, and expected back from a later request for the same path. The kind decides
 * how an idle instance is hidden, how long it is kept and how it comes back, while prefab tags add
 * trail fading, prewarming or no pooling. The pool is a singleton, so the fixture clears it around
 * each test. Tests move the clock first and then call OnUpdate, which ages the idle instances.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameComponents.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "hud/XueTiaoUI.h"
#include "testkit/EngineFixture.h"
#include "testkit/AllocationCounter.h"
#include "testkit/LogCapture.h"

using Vantrel::GameObjectPool;
using Vantrel::PoolObjectType;

namespace {

class GameObjectPoolTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The plate prefab names XueTiaoUI, so the game's component types have to be registered
        // before it is instantiated.
        Vantrel::RegisterGameComponents();
        WriteResource("effect/spark.prefab", "<Object name='spark'/>");
        // The root's tag selects the fading release. The trail's time of 0.7 is the value that has
        // to be restored on reuse.
        WriteResource("effect/ribbon.prefab", R"(<Object name='ribbon' tag='trail'>
  <Object name='fx'><Component type='ParticleSystem'/><Component type='TrailRenderer' time='0.7'/></Object>
  <Object name='mesh'><Component type='MeshRenderer'/></Object>
</Object>)");
        // The three children differ in one point each: warm is tagged and loops, short is tagged
        // but does not loop, cold loops but has no tag. With playOnAwake off, a system that plays
        // was started by the pool or the test.
        WriteResource("effect/glow.prefab", R"(<Object name='glow' tag='prewarm'>
  <Object name='warm' tag='prewarm'><Component type='ParticleSystem' duration='2' loop='1' playOnAwake='0'/></Object>
  <Object name='short' tag='prewarm'><Component type='ParticleSystem' duration='2' loop='0' playOnAwake='0'/></Object>
  <Object name='cold'><Component type='ParticleSystem' duration='2' loop='1' playOnAwake='0'/></Object>
</Object>)");
        WriteResource("effect/once.prefab", "<Object name='once' tag='nopool'/>");
        WriteResource("Guis/Play/HeroLifePlateGreen.prefab",
                      "<Object name='plate'><Component type='XueTiaoUI'/></Object>");
        pool().Clear();
        // Some ticks span 1800 seconds in a single frame; the usual cap on delta time would cut
        // them to a fraction of a second. TearDown puts the cap back to a third of a second.
        engine::Time::setMaximumDeltaTime(1e6f);
    }
    void TearDown() override {
        // Records go first, while the engine objects they refer to still exist.
        pool().Clear();
        engine::Time::setMaximumDeltaTime(1.0f / 3.0f);
        EngineFixture::TearDown();
    }
    static GameObjectPool& pool() { return GameObjectPool::Instance(); }
    // One main-loop clean-up step after `dt` seconds.
    void Tick(double dt) {
        // The step has to come first, so that OnUpdate sees the delta time of the new frame.
        Step(dt);
        pool().OnUpdate();
    }
};

TEST_F(GameObjectPoolTest, ReleasedInstancesAreHandedOutAgainByPath) {
    engine::GameObject* a = pool().GetGO("effect/spark");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "spark(Clone)");
    pool().ReleaseGO("effect/spark", a, PoolObjectType::POT_Effect);
    ASSERT_NE(pool().Root(), nullptr);
    EXPECT_EQ(pool().Root()->name(), "ObjectPool");
    // Idle instances hang far below the scene, under one shared root.
    EXPECT_EQ(pool().Root()->transform()->localPosition(), (engine::Vector3{0, -5000, 0}));
    EXPECT_EQ(a->transform()->parent(), pool().Root()->transform());
    EXPECT_FALSE(a->activeSelf());

    EXPECT_NE(pool().GetGO("effect/ribbon"), a);  // another path: a new instance
    EXPECT_EQ(pool().GetGO("effect/spark"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_NE(pool().GetGO("effect/spark"), a);  // taken: the next one is new

    // The same instance given back twice keeps one record, the later kind.
    pool().ReleaseGO("effect/spark", a, PoolObjectType::POT_Effect);
    // A second record for one instance would let two callers receive the same object, so the later
    // release replaces the first.
    pool().ReleaseGO("effect/spark", a, PoolObjectType::POT_UITip);
    EXPECT_EQ(pool().IdleCount("effect/spark"), 1u);
    engine::Ref<engine::GameObject> kept = a;
    // 1800.5 s is past the limit for an effect but not for a UI tip, so survival shows which kind
    // the record holds.
    Tick(1800.5);
    EXPECT_TRUE(kept);  // kept as a UI tip would be
}

TEST_F(GameObjectPoolTest, KindsAreHiddenAndShownTheirOwnWay) {
    // Effects, entities and tips behave alike: inactive under the root, and without a parent once
    // taken. A minimap mark is only switched off and stays under its holder. A blood bar stays
    // active under the root and still has a parent when taken, so its user must not expect a
    // top-level object.
    struct Case {
        PoolObjectType type;
        bool underRootWhenIdle;
        bool activeWhenIdle;
        bool topLevelWhenTaken;
    } cases[] = {
        {PoolObjectType::POT_Effect, true, false, true},
        {PoolObjectType::POT_MiniMap, false, false, true},
        {PoolObjectType::POT_Entity, true, false, true},
        {PoolObjectType::POT_UITip, true, false, true},
        {PoolObjectType::POT_XueTiao, true, true, false},
    };
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    for (const Case& c : cases) {
        const std::string path = "Guis/Play/HeroLifePlateGreen";
        engine::GameObject* go = pool().GetGO(path);
        ASSERT_NE(go, nullptr);
        // A holder other than the root makes it visible whether a release changed the parent.
        go->transform()->SetParent(holder->transform());
        pool().ReleaseGO(path, go, c.type);
        int kind = static_cast<int>(c.type);
        EXPECT_EQ(go->transform()->parent() == pool().Root()->transform(), c.underRootWhenIdle) << kind;
        EXPECT_EQ(go->activeSelf(), c.activeWhenIdle) << kind;
        EXPECT_EQ(pool().GetGO(path), go) << kind;
        EXPECT_EQ(go->transform()->parent() == nullptr, c.topLevelWhenTaken) << kind;
        engine::DestroyImmediate(go);
    }
    // A blood bar given back is moved off screen and stops following its owner.
    engine::GameObject* bar = pool().GetGO("Guis/Play/HeroLifePlateGreen");
    auto* plate = bar->GetComponent<XueTiaoUI>();
    ASSERT_NE(plate, nullptr);
    pool().ReleaseGO("Guis/Play/HeroLifePlateGreen", bar, PoolObjectType::POT_XueTiao);
    EXPECT_FALSE(plate->mNeedUpdate);
    // The bar stays active while idle, so this position is what keeps it out of view.
    EXPECT_EQ(bar->transform()->localPosition(), (engine::Vector3{5000, 0, 0}));
    plate->SetVisible(true);
    EXPECT_TRUE(plate->mNeedUpdate);
}

TEST_F(GameObjectPoolTest, InstancesTakenInactiveAreShownButLeftForTheirUserToActivate) {
    const std::string path = "Guis/Play/HeroLifePlateGreen";
    // Awake runs with the first activation, so a caller can set up the instance before its
    // components start.
    engine::GameObject* fresh = pool().GetGOInactive(path);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->activeSelf());
    auto* plate = fresh->GetComponent<XueTiaoUI>();
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->awoken());  // nothing ran before the activation
    fresh->SetActive(true);
    EXPECT_TRUE(plate->awoken());

    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The offset tells world from local position: local x 1 under a holder at x 10 is 11 in the
    // world.
    holder->transform()->setLocalPosition({10, 0, 0});
    for (PoolObjectType type : {PoolObjectType::POT_MiniMap, PoolObjectType::POT_Entity, PoolObjectType::POT_UITip}) {
        fresh->transform()->SetParent(holder->transform(), false);
        fresh->transform()->setLocalPosition({1, 2, 3});
        pool().ReleaseGO(path, fresh, type);
        fresh->SetActive(true);  // activated by someone while idle: handed out inactive all the same
        EXPECT_EQ(pool().GetGOInactive(path), fresh) << static_cast<int>(type);
        EXPECT_FALSE(fresh->activeSelf()) << static_cast<int>(type);
        EXPECT_EQ(fresh->transform()->parent(), nullptr) << static_cast<int>(type);
        // Out of the pool as GetGO takes it out: where it stood in the world stays, except for a
        // minimap mark, which keeps where it stood under its map.
        const engine::Vector3 kept = type == PoolObjectType::POT_MiniMap ? engine::Vector3{1, 2, 3} : engine::Vector3{11, 2, 3};
        EXPECT_EQ(fresh->transform()->localPosition(), kept) << static_cast<int>(type);
        // Active again, as a user would leave it, so that the next kind is released from the same
        // starting point.
        fresh->SetActive(true);
    }
}

TEST_F(GameObjectPoolTest, IdleInstancesExpireByKindOnTheTenthOfASecondTicks) {
    // A Ref turns false once its object is destroyed, which lets the test ask about an instance
    // after the pool has removed it.
    engine::Ref<engine::GameObject> effect = pool().GetGO("effect/spark");
    engine::Ref<engine::GameObject> tip = pool().GetGO("effect/spark");
    pool().ReleaseGO("effect/spark", effect.get(), PoolObjectType::POT_Effect);
    // The pool files an instance under the path given here, not the one it was made from. A
    // separate path keeps the tip out of the count for effect/spark.
    pool().ReleaseGO("effect/tip", tip.get(), PoolObjectType::POT_UITip);

    // Frames of 0.05 s: nothing is counted until more than 0.1 s have gathered.
    Tick(0.05);
    Tick(0.05);
    // The short frames are carried over, not lost: the sum is 1799.9 s here and 1800.05 s after
    // the next tick, on either side of the effect's limit.
    Tick(1799.8);
    EXPECT_TRUE(effect);
    Tick(0.15);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(tip);
    EXPECT_EQ(pool().IdleCount("effect/spark"), 0u);
    // This brings the tip to 3600.05 s, past its longer limit.
    Tick(1800);
    EXPECT_FALSE(tip);
    EXPECT_NE(pool().GetGO("effect/spark"), nullptr);
}

TEST_F(GameObjectPoolTest, TrailEffectsFadeForASecondBeforeReuse) {
    engine::GameObject* ribbon = pool().GetGO("effect/ribbon");
    auto* trail = ribbon->GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    pool().ReleaseGO("effect/ribbon", ribbon, PoolObjectType::POT_Effect);
    EXPECT_TRUE(ribbon->activeSelf());  // fading
    // During the fade the trail's time is overwritten and the mesh is hidden, while the root stays
    // active so that the trail can run out. Reuse has to undo both changes.
    EXPECT_EQ(trail->time, -10);
    EXPECT_FALSE(ribbon->transform()->Find("mesh")->gameObject()->activeSelf());

    Tick(0.5);
    // Half a second into the fade the ribbon may not be handed out yet, so the request makes a
    // second instance.
    engine::GameObject* other = pool().GetGO("effect/ribbon");
    EXPECT_NE(other, ribbon);
    // 0.5 + 0.6 = 1.1 s completes the fade; only then is the ribbon switched off and free for
    // reuse.
    Tick(0.6);
    EXPECT_FALSE(ribbon->activeSelf());
    EXPECT_EQ(pool().GetGO("effect/ribbon"), ribbon);
    EXPECT_FLOAT_EQ(trail->time, 0.7f);
    EXPECT_TRUE(ribbon->transform()->Find("fx")->gameObject()->activeSelf());
    EXPECT_TRUE(ribbon->transform()->Find("mesh")->gameObject()->activeSelf());
}

TEST_F(GameObjectPoolTest, PrewarmedEffectsPreSimulateTheirTaggedLoops) {
    engine::GameObject* glow = pool().GetGO("effect/glow");
    auto* warm = glow->transform()->Find("warm")->gameObject()->GetComponent<engine::ParticleSystem>();
    auto* cold = glow->transform()->Find("cold")->gameObject()->GetComponent<engine::ParticleSystem>();
    auto* shortOne = glow->transform()->Find("short")->gameObject()->GetComponent<engine::ParticleSystem>();
    // Started by hand to give the release something to stop; without a tag it must stay stopped on
    // reuse.
    cold->Play();
    pool().ReleaseGO("effect/glow", glow, PoolObjectType::POT_Effect);
    EXPECT_FALSE(cold->particleCount() > 0);  // cleared when given back
    EXPECT_FALSE(warm->isPlaying());
    ASSERT_EQ(pool().GetGO("effect/glow"), glow);
    EXPECT_TRUE(warm->isPlaying());
    // No frame has passed since the instance was taken, so these particles come from simulating
    // ahead.
    EXPECT_TRUE(warm->particleCount() > 0);
    EXPECT_FALSE(cold->isPlaying());      // not tagged
    EXPECT_FALSE(shortOne->isPlaying());  // does not loop
    EXPECT_EQ(glow->transform()->parent(), nullptr);
}

TEST_F(GameObjectPoolTest, NopoolMissingTemplatesClearAndOutsideDestruction) {
    engine::Ref<engine::GameObject> once = pool().GetGO("effect/once");
    pool().ReleaseGO("effect/once", once.get(), PoolObjectType::POT_Effect);
    // A release of a nopool instance destroys it instead of storing it; the step lets a deferred
    // destruction take effect.
    Step();
    EXPECT_FALSE(once);
    EXPECT_EQ(pool().IdleCount("effect/once"), 0u);

    {
        testkit::LogCapture log;
        EXPECT_EQ(pool().GetGO("effect/none"), nullptr);
        EXPECT_TRUE(log.Contains("can not find the resource effect/none"));
    }

    // Forgotten by Clear; a release afterwards makes a new root.
    engine::GameObject* a = pool().GetGO("effect/spark");
    pool().ReleaseGO("effect/spark", a, PoolObjectType::POT_Effect);
    engine::GameObject* oldRoot = pool().Root();
    // Clear drops the records and the root but leaves the objects in the scene, so the next
    // request for the path cannot find a and makes b.
    pool().Clear();
    EXPECT_EQ(pool().Root(), nullptr);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(a));  // nothing destroyed by Clear
    engine::GameObject* b = pool().GetGO("effect/spark");
    EXPECT_NE(b, a);
    pool().ReleaseGO("effect/spark", b, PoolObjectType::POT_Effect);
    // The old root still exists, as the parent of a, so its address cannot have been reused and a
    // different pointer means a new root.
    EXPECT_NE(pool().Root(), oldRoot);

    // An idle instance destroyed by someone else is never handed out.
    engine::DestroyImmediate(b);
    engine::GameObject* c = pool().GetGO("effect/spark");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsAlive());
}

TEST_F(GameObjectPoolTest, TheCleanUpTickAllocatesNothing) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    // The two paths fill up differently: the single spark is idle at once and goes round eight
    // times, while a released ribbon is still fading, so each pass makes another and eight remain.
    for (int i = 0; i < 8; ++i) {
        pool().ReleaseGO("effect/spark", pool().GetGO("effect/spark"), PoolObjectType::POT_Effect);
        pool().ReleaseGO("effect/ribbon", pool().GetGO("effect/ribbon"), PoolObjectType::POT_Effect);
    }
    Tick(1.2);  // the trails have faded; the scratch list has its size
    std::size_t allocations;
    {
        testkit::AllocationCounter counter;
        for (int i = 0; i < 20; ++i) {
            // 0.15 s is above the 0.1 s threshold, so each update does a real pass. Moving the
            // clock directly keeps the rest of a full Step out of the count, and 20 * 0.15 = 3 s
            // is far from any expiry.
            clock_->Advance(0.15);
            engine::Time::BeginFrame();
            pool().OnUpdate();
        }
        // Read before the checks below, which may allocate themselves.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(pool().IdleCount("effect/ribbon"), 8u);
    EXPECT_EQ(pool().GetGO(""), nullptr);
}

}  // namespace

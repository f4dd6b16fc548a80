/*
 * Checks two ways of sharing one instance per class: a plain object built on first use, and an
 * engine component living on its own game object. The plain case observes construction through
 * file-level globals, which the test switches between calls. The component cases register their
 * type before each test, since one of them creates it from scene text by type name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/OrlinSingleton.h"
#include "core/Singleton.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "testkit/EngineFixture.h"

namespace {

// Never reset, so the expected total of 2 holds for one run of the test per process.
int g_constructed = 0;
bool g_throw = false;

class Counted : public Vantrel::Singleton<Counted> {
public:
    Counted() {
        // Counts before the throw, so a failed attempt still adds one.
        ++g_constructed;
        if (g_throw) throw std::runtime_error("not now");
    }
};
class Other : public Vantrel::Singleton<Other> {};

TEST(Singleton, OneInstancePerClassCreatedOnceAndRetriedAfterAFailedConstructor) {
    g_throw = true;
    EXPECT_THROW(Counted::Instance(), std::runtime_error);
    EXPECT_FALSE(Counted::HasInstance());
    g_throw = false;
    Counted& a = Counted::Instance();
    Counted& b = Counted::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(g_constructed, 2);  // the failed attempt and the one that stayed
    // The two classes are unrelated, so their addresses can only be compared as void pointers.
    EXPECT_NE(static_cast<void*>(&Other::Instance()), static_cast<void*>(&a));
}

class SceneManagerThing : public Vantrel::OrlinSingleton<SceneManagerThing> {
    ENGINE_COMPONENT(SceneManagerThing)
};

class OrlinSingletonTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ComponentRegistry::Add<SceneManagerThing>();
    }
    int Count() { return static_cast<int>(engine::Runtime::Get().FindObjectsOfType<SceneManagerThing>(true).size()); }
};

TEST_F(OrlinSingletonTest, FirstAccessCreatesOneHiddenObjectThatSurvivesSceneLoads) {
    SceneManagerThing& a = SceneManagerThing::Instance();
    EXPECT_EQ(&SceneManagerThing::Instance(), &a);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(a.gameObject()->hideFlags(), engine::HideFlags::HideAndDontSave);
    WriteResource("Scenes/Empty.scene", "<Scene/>");
    engine::SceneManager::LoadScene("Empty");
    EXPECT_EQ(&SceneManagerThing::Instance(), &a);
}

TEST_F(OrlinSingletonTest, ALaterCopyDestroysItsOwnObject) {
    WriteResource("Scenes/Two.scene",
                  "<Scene><Object name='A'><Component type='SceneManagerThing'/></Object>"
                  "<Object name='B'><Component type='SceneManagerThing'/></Object></Scene>");
    engine::SceneManager::LoadScene("Two");
    // A frame runs before counting, so the surplus copy's removal can take effect. A comes first
    // in the scene text and must be the one kept.
    Step();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(SceneManagerThing::Instance().gameObject()->name(), "A");
}

}  // namespace

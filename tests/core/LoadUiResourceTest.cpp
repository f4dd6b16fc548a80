/*
 * Covers the cache of UI layouts and the loading screen. LoadRes keeps one instance per path in
 * LoadResDic, while AddChildObject makes uncached copies and also opens the screen here. The
 * screen loads a scene asynchronously as its bar advances, then reports through OnLoadFinish,
 * warms the object pool and, if isCloseBySelf is set, closes. Cache, pool and configuration tables
 * are shared by the whole process, so the fixtures reset them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "config/ReadPreLoadConfig.h"
#include "core/GameObjectPool.h"
#include "core/LoadUiResource.h"
#include "core/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "game/GameComponents.h"
#include "shell/LoadScene.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using Vantrel::GameState::GameStateType;

namespace {

class LoadUiResourceTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
        // The dictionary is static and would otherwise carry entries from an earlier test into
        // this one.
        LoadUiResource::LoadResDic.Clear();
        // The odd scale and position are there to show that LoadRes resets them to one and zero.
        WriteResource("Guis/Window.prefab", "<Object name='Window' scale='2,2,2' position='5,5,0'/>");
        WriteResource("Guis/Item.prefab", "<Object name='Item'/>");
    }
    void TearDown() override {
        LoadUiResource::LoadResDic.Clear();
        EngineFixture::TearDown();
    }
    std::vector<std::string> ChildNames(engine::GameObject* parent) {
        std::vector<std::string> names;
        for (engine::Transform* c : parent->transform()->children()) names.push_back(c->gameObject()->name());
        return names;
    }
};

TEST_F(LoadUiResourceTest, LayoutsAreCachedByPathUntilDestroyed) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    engine::GameObject* first = LoadUiResource::LoadRes(a->transform(), "Guis/Window");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), a->transform());
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3::zero());
    // The parent matters only when the instance is created; a cached one is returned where it is.
    EXPECT_EQ(LoadUiResource::LoadRes(b->transform(), "Guis/Window"), first);
    EXPECT_EQ(first->transform()->parent(), a->transform());  // not moved

    // Destroyed elsewhere: the next load makes and caches a new one.
    engine::DestroyImmediate(first);
    engine::GameObject* second = LoadUiResource::LoadRes(b->transform(), "Guis/Window");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), b->transform());
    EXPECT_EQ(LoadUiResource::LoadRes(a->transform(), "Guis/Window"), second);

    LoadUiResource::DestroyLoad("Guis/Never");  // nothing happens
    engine::Ref<engine::GameObject> kept = second;
    // Destroying by instance has to remove the dictionary entry as well. No step follows, so the
    // object must be gone at once.
    LoadUiResource::DestroyLoad(second);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(LoadUiResource::LoadResDic.ContainsKey("Guis/Window"));
    engine::Ref<engine::GameObject> third = LoadUiResource::LoadRes(a->transform(), "Guis/Window");
    LoadUiResource::DestroyLoad("Guis/Window");
    EXPECT_FALSE(third);

    // Capturing starts just before the failing load, so the last line belongs to it. A failed load
    // leaves no entry behind.
    testkit::LogCapture log;
    EXPECT_EQ(LoadUiResource::LoadRes(a->transform(), "Guis/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("load unit failedGuis/Missing"));
    EXPECT_EQ(log.Lines().back().first, engine::LogLevel::Error);
    EXPECT_FALSE(LoadUiResource::LoadResDic.ContainsKey("Guis/Missing"));
}

TEST_F(LoadUiResourceTest, ListItemsAreUncachedAndClearedByParentOrName) {
    engine::GameObject* list = engine::GameObject::Create("List");
    // Two Items stand side by side, which would expose a removal loop that skips the neighbour of
    // a removed child.
    for (const char* name : {"Item", "Keep", "Item", "Item", "Other"}) {
        engine::GameObject* item = LoadUiResource::AddChildObject(list->transform(), "Guis/Item");
        ASSERT_NE(item, nullptr);
        item->setName(name);
    }
    EXPECT_TRUE(LoadUiResource::LoadResDic.empty());
    LoadUiResource::ClearOneChild(list->transform(), "Item");
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"Keep", "Other"}));
    LoadUiResource::ClearAllChild(list->transform());
    EXPECT_EQ(list->transform()->childCount(), 0);
}

class LoadSceneTest : public LoadUiResourceTest {
protected:
    void SetUp() override {
        LoadUiResourceTest::SetUp();
        // Tables read by an earlier test would hide the files written below.
        ConfigReader::ClearAllTablesForTesting();
        // The shipped layout, so its child paths are the ones the screen reads.
        const char* source = std::getenv("VANTREL_SOURCE_DIR");
        auto layout = engine::Resources::ReadFile(std::string(source ? source : ".") +
                                                  "/resources/LoadPros/LoadProcess.prefab");
        ASSERT_TRUE(layout);
        WriteResource("LoadPros/LoadProcess.prefab", *layout);
        // A single tip makes the displayed text predictable.
        WriteResource("Config/LoadingTips.xml",
                      "<LoadingTips><info Num='7'><Content>Only tip</Content></info></LoadingTips>");
        // Names the effect that the pool should hold after a finished load.
        WriteResource("Config/PreLoad.xml", "<PreloadEffect><Scene><path>effect/warm</path></Scene></PreloadEffect>");
        WriteResource("effect/warm.prefab", "<Object name='warm'/>");
        WriteResource("Scenes/Pvp_Login.scene", "<Scene><Object name='LoginThing'/></Scene>");
        Vantrel::GameObjectPool::Instance().Clear();
        // Initialised after the files are written, since the preload list comes from one of them.
        ReadPreLoadConfig::Instance().Init();
        Vantrel::Resource::ResourcesManager::Instance().Init();
    }
    void TearDown() override {
        ReadPreLoadConfig::Instance().sceneFile.clear();
        ReadPreLoadConfig::Instance().Clear();
        Vantrel::GameObjectPool::Instance().Clear();
        ConfigReader::ClearAllTablesForTesting();
        LoadUiResourceTest::TearDown();
    }
    LoadScene* Open() {
        engine::GameObject* go = LoadUiResource::AddChildObject(nullptr, "LoadPros/LoadProcess");
        return go ? go->GetComponent<LoadScene>() : nullptr;
    }
};

TEST_F(LoadSceneTest, TheScreenShowsATipAndFillsItsBarInTenFrames) {
    LoadScene* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(LoadScene::Instance(), screen);
    ASSERT_TRUE(screen->labelTip && screen->objEffect && screen->bar());
    EXPECT_EQ(screen->labelTip->text(), "Only tip");
    EXPECT_FLOAT_EQ(screen->startX, -500);
    EXPECT_EQ(screen->bar()->value(), 0);

    // Keeps the screen open, so that the bar can be watched beyond 100.
    screen->isCloseBySelf = false;
    screen->GState = GameStateType::GS_Play;
    Step();  // first started
    screen->LoadAsignedSene("Scenes/Nowhere");  // a scene that takes its time (it never loads)
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i) {
        Step();
        shown.push_back(screen->Progress);
    }
    // Progress grows by 10 a frame, reaches 100 in the tenth and stays there for the last two.
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100}));
    EXPECT_FLOAT_EQ(screen->bar()->value(), 1.0f);
    // The effect travels with the bar: from the start at -500, a full bar moves it by 1000 to 500.
    EXPECT_FLOAT_EQ(screen->objEffect->transform()->localPosition().x, -500 + 1000);
}

TEST_F(LoadSceneTest, ALoginLoadReportsWarmsThePoolAndClosesOnTheFrameItCompletes) {
    LoadScene* screen = Open();
    // Loading a scene replaces the objects of the current one; the screen has to outlive that to
    // report and close.
    engine::DontDestroyOnLoad(screen->gameObject());
    std::vector<GameStateType> reported;
    int closedFrame = -1, reportedFrame = -1, frame = 0;
    screen->OnLoadFinish += LoadFinish([&](GameStateType s) {
        reported.push_back(s);
        reportedFrame = frame;
        // An idle count of 0 inside the handler proves the order: report first, warm the pool
        // second.
        EXPECT_EQ(Vantrel::GameObjectPool::Instance().IdleCount("effect/warm"), 0u);  // warmed after
    });
    screen->GState = GameStateType::GS_Lobby;
    Step();
    screen->LoadAsignedSene("Scenes/Pvp_Login");
    // A copy of the handle, because the screen is gone by the time completion is checked.
    auto handle = screen->async;
    ASSERT_TRUE(handle);
    engine::Ref<LoadScene> alive = screen;
    // The limit of 20 frames ends the loop if the screen stays open; closedFrame is then still -1
    // and the assertion below fails.
    for (frame = 1; frame <= 20 && closedFrame < 0; ++frame) {
        Step();
        if (!alive) closedFrame = frame;
    }
    ASSERT_GT(closedFrame, 0);
    EXPECT_EQ(reportedFrame, closedFrame);
    EXPECT_EQ(reported, std::vector<GameStateType>{GameStateType::GS_Lobby});
    EXPECT_TRUE(handle->Complete());
    EXPECT_EQ(LoadScene::Instance(), nullptr);
    // The warmed effect was made and released by the load itself, so one idle instance waits under
    // its path.
    EXPECT_EQ(Vantrel::GameObjectPool::Instance().IdleCount("effect/warm"), 1u);
    EXPECT_NE(engine::GameObject::Find("LoginThing"), nullptr);
}

TEST_F(LoadSceneTest, WithoutAFinishDelegateTheScreenStillClosesButWarmsNothing) {
    LoadScene* screen = Open();
    engine::DontDestroyOnLoad(screen->gameObject());
    engine::Ref<LoadScene> alive = screen;
    Step();
    screen->LoadAsignedSene("Scenes/Pvp_Login");
    for (int i = 0; i < 20 && alive; ++i) Step();
    EXPECT_FALSE(alive);
    // Warming depends on a finish delegate being attached: the scene loaded and the screen closed,
    // yet the pool holds nothing.
    EXPECT_EQ(Vantrel::GameObjectPool::Instance().IdleCount("effect/warm"), 0u);

    // A battle screen stays open after its scene loaded, until someone closes it.
    LoadScene* battle = Open();
    engine::DontDestroyOnLoad(battle->gameObject());
    battle->isCloseBySelf = false;
    int reports = 0;
    battle->OnLoadFinish += LoadFinish([&](GameStateType) { ++reports; });
    Step();
    battle->LoadAsignedSene("Scenes/Pvp_Login");
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_TRUE(battle->isEnd);
    // Twenty frames ran with the screen still open, so the count also shows that the finish is
    // reported once and not again in later frames.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(LoadScene::Instance(), battle);
    battle->CloseLoading();
    // Closing clears the shared instance at once, without another step.
    EXPECT_EQ(LoadScene::Instance(), nullptr);
}

}  // namespace

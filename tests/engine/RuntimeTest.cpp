#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    std::string tag = "r";
    bool throwInUpdate = false;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
};

class RuntimeTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
        ComponentRegistry::Add<Recorder>().Prop("tag", &Recorder::tag);
    }
};

TEST_F(RuntimeTest, NotificationsRunInTheEngineOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // synchronous creation
    Step();
    Step();
    go->SetActive(false);
    Runtime::Get().Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                 "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(RuntimeTest, QuitNotifiesActiveBehavioursThenDestroysThem) {
    GameObject::Create("A")->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    Runtime::Get().Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(RuntimeTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    Step();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(RuntimeTest, DeferredDestructionWaitsForTheEndOfTheFrameImmediateDoesNot) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Ref<GameObject> ra(a), rb(b);
    Destroy(a);
    Step();  // outside a frame, Destroy waits no longer than the call
    EXPECT_FALSE(ra);
    DestroyImmediate(b);
    EXPECT_FALSE(rb);

    // Inside a frame: still there until the frame ends.
    struct Killer : Behaviour {
        ENGINE_COMPONENT(Killer)
    public:
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (victim) {
                Destroy(victim.get());
                sawAliveAfterDestroy = static_cast<bool>(victim);
            }
        }
    };
    GameObject* c = GameObject::Create("C");
    auto* k = GameObject::Create("K")->AddComponent<Killer>();
    k->victim = c;
    Ref<GameObject> rc(c);
    Step();
    Step();
    EXPECT_TRUE(k->sawAliveAfterDestroy);
    EXPECT_FALSE(rc);
}

TEST_F(RuntimeTest, DestroyingAParentDestroysItsChildrenAndHandlesReadNull) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C");
    c->transform()->SetParent(p->transform());
    auto* rec = c->AddComponent<Recorder>();
    rec->tag = "c";
    Ref<GameObject> rc(c);
    Ref<Recorder> rrec(rec);
    g_calls.clear();
    DestroyImmediate(p);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rrec);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(Runtime::Get().objectCount(), 0u);
}

TEST_F(RuntimeTest, InstantiateCopiesTheTreeAndNamesTheCopy) {
    GameObject* src = GameObject::Create("Box");
    GameObject* child = GameObject::Create("Lid");
    child->transform()->SetParent(src->transform());
    child->transform()->setLocalPosition({1, 2, 3});
    src->AddComponent<Recorder>()->tag = "box";
    g_calls.clear();
    GameObject* copy = Instantiate(src);
    EXPECT_EQ(copy->name(), "Box(Clone)");
    Transform* lid = copy->transform()->Find("Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->localPosition(), Vector3(1, 2, 3));
    ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Recorder>()->tag, "box");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"box.Awake", "box.OnEnable"}));
}

TEST_F(RuntimeTest, AnExceptionInAnUpdateIsLoggedAndTheFrameGoesOn) {
    testkit::LogCapture log;
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    a->tag = "a";
    a->throwInUpdate = true;
    GameObject::Create("B")->AddComponent<Recorder>()->tag = "b";
    Step();
    Step();
    EXPECT_TRUE(log.Contains("Exception in Recorder.Update: boom"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b.Update"), 2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 2);
}

TEST_F(RuntimeTest, SceneLoadsReplaceObjectsExceptThoseKeptAcrossLoads) {
    WriteResource("Scenes/One.scene",
                  R"(<Scene><Object name="Keeper"><Component type="Recorder" tag="keep"/></Object>
                     <Object name="Temp"/></Scene>)");
    WriteResource("Scenes/Two.scene", R"(<Scene><Object name="Fresh"/></Scene>)");
    SceneManager::LoadScene("One");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    DontDestroyOnLoad(keeper);
    auto op = SceneManager::LoadSceneAsync("Scenes/Two");
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_NE(GameObject::Find("Temp"), nullptr);  // not yet
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(GameObject::Find("Temp"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

TEST_F(RuntimeTest, MalformedFilesCreateNothingAndLogOneLineNamingFileAndReason) {
    struct Case {
        const char* file;
        const char* content;
        const char* reason;
    };
    const Case cases[] = {
        {"Guis/Broken.prefab", "<Object name='x'><Component type='Recorder'>", "Broken.prefab"},
        {"Guis/Unknown.prefab", "<Object name='x'><Component type='NoSuchThing'/></Object>",
         "unknown component type 'NoSuchThing'"},
        {"Guis/BadProp.prefab", "<Object name='x'><Component type='Recorder' nope='1'/></Object>",
         "has no property 'nope'"},
        {"Guis/BadPos.prefab", "<Object name='x' position='1,two,3'/>", "bad position '1,two,3'"},
        {"Guis/Loop.prefab", "<Object name='x'><Prefab path='Guis/Loop'/></Object>", "Loop"},
    };
    for (const Case& c : cases) {
        WriteResource(c.file, c.content);
        testkit::LogCapture log;
        std::string path(c.file);
        path = path.substr(0, path.rfind('.'));
        EXPECT_EQ(Resources::Load<PrefabAsset>(path), nullptr) << c.file;
        EXPECT_TRUE(log.Contains(c.reason)) << c.file;
        EXPECT_TRUE(log.Contains(c.file)) << c.file;
    }
    EXPECT_EQ(Resources::Load<PrefabAsset>("Guis/Missing"), nullptr);
    EXPECT_EQ(Runtime::Get().objectCount(), 0u);

    WriteResource("Scenes/Bad.scene", "<Scene><Object name='a'><Component type='Nope'/></Object></Scene>");
    testkit::LogCapture log;
    EXPECT_FALSE(Runtime::Get().LoadSceneNow("Bad"));
    EXPECT_EQ(log.Count("Bad.scene"), 1);
    EXPECT_EQ(Runtime::Get().objectCount(), 0u);
}

TEST_F(RuntimeTest, PrefabsLoadByPathAndInstantiateWithNestedPrefabs) {
    WriteResource("Guis/Button.prefab", "<Object name='Button'><Component type='Recorder' tag='btn'/></Object>");
    WriteResource("Guis/Panel.prefab",
                  "<Object name='Panel' layer='5'><Object name='Title' position='0,10,0'/>"
                  "<Prefab path='Guis/Button' name='Ok' active='0'/></Object>");
    auto prefab = Resources::Load<PrefabAsset>("Guis/Panel");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(Runtime::Get().objectCount(), 0u);  // templates are not live
    GameObject* go = Instantiate(prefab->root.get());
    EXPECT_EQ(go->name(), "Panel(Clone)");
    EXPECT_EQ(go->layer(), 5);
    Transform* ok = go->transform()->Find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->gameObject()->activeSelf());
    EXPECT_TRUE(g_calls.empty());  // inactive: not awake yet
    ok->gameObject()->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"btn.Awake", "btn.OnEnable"}));
}

}  // namespace

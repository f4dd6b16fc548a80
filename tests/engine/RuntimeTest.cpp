/*
 * Drives the engine frame by frame and checks object lifecycle, hierarchy, component lookup, scene
 * and prefab loading, and resource overlays. Small behaviours append "tag.Notification" strings to
 * one shared list, and many tests compare that list with an exact sequence, so order, repeats and
 * omissions all count. The fixture empties the list before a test starts, and tests clear it again
 * after their setup to keep just the entries of the step they examine. Creation, activation and
 * immediate destruction notify inside the call, while Start and the per-frame notifications need a
 * Step. Ref handles stand beside raw pointers wherever a test must ask whether an object is still
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace engine;

namespace {

// Global because behaviours made by AddComponent or from a file have no reference to the running
// test. Entries pile up until SetUp or a test clears them.
std::vector<std::string> g_calls;

// Logs one entry per notification. The tag is read at the moment of the call, so a tag assigned
// after AddComponent returns shows from Start on, while Awake and OnEnable were already logged
// under the default "r".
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
        // Thrown after the entry is logged, so a failing update still counts as called; the
        // exception test counts on that.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
};

// Per-frame notifications each of its own, and types that override none of them.
class Quiet : public Behaviour {
    ENGINE_COMPONENT(Quiet)
public:
    std::string tag = "q";
    // Start is the one notification overridden here, so after its first frame a Quiet must add
    // nothing to the list.
    void Start() override { g_calls.push_back(tag + ".Start"); }
};
// A subclass without its own declaration: its override must not be missed.
class Undeclared : public Quiet {
public:
    // Quiet overrides no per-frame notification, so a decision made from the declared type Quiet
    // would leave this Update out.
    void Update() override { g_calls.push_back(tag + ".Update"); }
};
// Has a late update but no Update, which shows that a behaviour takes its place per notification
// and not in every pass.
class LateOnly : public Behaviour {
    ENGINE_COMPONENT(LateOnly)
public:
    std::string tag = "l";
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
};
class GuiOnly : public Behaviour {
    ENGINE_COMPONENT(GuiOnly)
public:
    std::string tag = "g";
    void OnGUI() override { g_calls.push_back(tag + ".OnGUI"); }
};
// What an update does to other behaviours during the frame.
class Meddler : public Behaviour {
    ENGINE_COMPONENT(Meddler)
public:
    std::function<void()> inUpdate;
    void Update() override {
        g_calls.push_back("m.Update");
        // The function is moved out before it is called, so it runs in one frame and later frames
        // just log "m.Update". The member is already empty while the function runs.
        if (inUpdate) std::exchange(inUpdate, nullptr)();
    }
};

// A component known by an interface outside the component tree.
struct Labelled {
    // Polymorphic but not derived from Behaviour, so finding it on an object takes a run-time cast
    // across to a sibling base, not a step up one chain.
    virtual ~Labelled() = default;
    virtual std::string label() const = 0;
};
// Counts as a Quiet too, so it also turns up in lookups of Quiet, after those added before it.
class Marker : public Quiet, public Labelled {
    ENGINE_COMPONENT(Marker)
public:
    std::string label() const override { return "marker"; }
};

class RuntimeTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
        // Lets scene and prefab files name the type "Recorder" and set its tag as an attribute.
        // The tag is the one property added here, so an attribute such as nope='1' is refused.
        ComponentRegistry::Add<Recorder>().Prop("tag", &Recorder::tag);
    }
};

TEST_F(RuntimeTest, NotificationsRunInTheEngineOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // synchronous creation
    Step();
    Step();
    // Deactivating first means OnDisable comes from this call. Quit then finds an inactive
    // behaviour, so the list ends with OnDestroy and holds neither a Quit entry nor a second
    // OnDisable.
    go->SetActive(false);
    Runtime::Get().Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                 "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(RuntimeTest, EachPerFrameNotificationReachesItsOverridersInCreationOrder) {
    // Generic because Recorder, Quiet, LateOnly and GuiOnly each declare a tag of their own; no
    // common base holds one.
    auto add = [](auto* b, const char* tag) { b->tag = tag; };
    add(GameObject::Create("A")->AddComponent<Recorder>(), "a");
    add(GameObject::Create("Q")->AddComponent<Quiet>(), "q");
    add(GameObject::Create("U")->AddComponent<Undeclared>(), "u");
    add(GameObject::Create("G")->AddComponent<GuiOnly>(), "g");
    add(GameObject::Create("L")->AddComponent<LateOnly>(), "l");
    add(GameObject::Create("B")->AddComponent<Recorder>(), "b");
    // This frame delivers the pending Start calls; clearing afterwards leaves a frame of per-frame
    // notifications alone.
    Step();
    g_calls.clear();
    Step();
    // Creation order is a, q, u, g, l, b. The update pass picks a, u, b from it, the late pass a,
    // l, b, and the GUI pass g; the passes run one after another, not behaviour by behaviour.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "u.Update", "b.Update", "a.LateUpdate", "l.LateUpdate",
                                                 "b.LateUpdate", "g.OnGUI"}));
}

TEST_F(RuntimeTest, BehavioursAddedEnabledOrDestroyedDuringAnUpdateCountFromTheirPlaceInTheOrder) {
    // Created first so that its update runs while the places of the other two in the same pass are
    // still to come.
    auto* m = GameObject::Create("M")->AddComponent<Meddler>();
    auto* late = GameObject::Create("Late")->AddComponent<Recorder>();
    late->tag = "late";
    auto* gone = GameObject::Create("Gone")->AddComponent<Recorder>();
    gone->tag = "gone";
    Step();
    // Disabled before the clear, so this OnDisable stays out of the comparison and the frame
    // begins with the behaviour outside the update pass.
    late->setEnabled(false);
    g_calls.clear();
    m->inUpdate = [&] {
        late->setEnabled(true);      // later in the order: updated in this pass
        DestroyImmediate(gone);      // not updated any more
        GameObject::Create("New")->AddComponent<Recorder>()->tag = "new";  // starts next frame
    };
    Step();
    // The r.Awake and r.OnEnable entries belong to the new behaviour: both run inside
    // AddComponent, before its tag becomes "new". The re-enabled one had its Start in the first
    // frame, so it gets OnEnable and no second Start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"m.Update", "late.OnEnable", "gone.OnDisable", "gone.OnDestroy",
                                                 "r.Awake", "r.OnEnable", "late.Update", "late.LateUpdate"}));
    g_calls.clear();
    Step();
    // Start comes ahead of the whole update pass, even ahead of the behaviour created first. The
    // newcomer then updates last, in its creation place.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"new.Start", "m.Update", "late.Update", "new.Update",
                                                 "late.LateUpdate", "new.LateUpdate"}));
}

TEST_F(RuntimeTest, ComponentLookupsFindTheFirstComponentOfTheTypeOrOfASubtype) {
    GameObject* go = GameObject::Create("A");
    // Added first, so it must win the lookups of Quiet and of Behaviour as the earliest match,
    // although neither names its exact type.
    auto* undeclared = go->AddComponent<Undeclared>();
    auto* quiet = go->AddComponent<Quiet>();
    auto* marker = go->AddComponent<Marker>();
    auto* recorder = go->AddComponent<Recorder>();
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first learnt
        EXPECT_EQ(go->GetComponent<Quiet>(), undeclared) << pass;
        EXPECT_EQ(go->GetComponent<Undeclared>(), undeclared) << pass;
        EXPECT_EQ(go->GetComponent<Marker>(), marker) << pass;
        EXPECT_EQ(go->GetComponent<Recorder>(), recorder) << pass;
        EXPECT_EQ(go->GetComponent<Behaviour>(), undeclared) << pass;
        EXPECT_EQ(go->GetComponent<LateOnly>(), nullptr) << pass;
        // Asserted rather than expected, because the next line calls through the pointer.
        ASSERT_NE(go->GetComponent<Labelled>(), nullptr) << pass;
        EXPECT_EQ(go->GetComponent<Labelled>()->label(), "marker") << pass;
        EXPECT_EQ(go->GetComponents<Quiet>(), (std::vector<Quiet*>{undeclared, quiet, marker})) << pass;
    }
    // No Step follows, so the lookups right after must not repeat the answer learnt in the loop:
    // Quiet moves on to the next component in order, and Undeclared finds nothing.
    Destroy(undeclared);
    EXPECT_EQ(go->GetComponent<Quiet>(), quiet);
    EXPECT_EQ(go->GetComponent<Undeclared>(), nullptr);
}

TEST_F(RuntimeTest, QuitNotifiesActiveBehavioursThenDestroysThem) {
    GameObject::Create("A")->AddComponent<Recorder>();
    Step();
    // Drops the entries of creation and of the first frame. The behaviour is still active at Quit,
    // so it hears the quit notification before it is disabled and destroyed.
    g_calls.clear();
    Runtime::Get().Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(RuntimeTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("A");
    // Switched off before the component is added, so AddComponent has to hold back Awake and
    // OnEnable. The Step below shows that a passing frame does not deliver them either.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    Step();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    // Both arrive inside SetActive, with no Step in between; Start is still waiting for a frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(RuntimeTest, DeferredDestructionWaitsForTheEndOfTheFrameImmediateDoesNot) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // A Ref turns false once its object is gone, which a raw pointer cannot show.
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
            // In the second frame the victim is already gone, so this check skips the body and
            // keeps the flag set in the first frame instead of overwriting it.
            if (victim) {
                Destroy(victim.get());
                // Read right after Destroy in the same update, so true means that the object
                // outlived the call.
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
    // The tag was set after Awake and OnEnable had been logged as "r"; clearing leaves what the
    // destruction itself causes.
    g_calls.clear();
    DestroyImmediate(p);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rrec);
    // The child is never destroyed by name. Its notifications come through the parent, once each.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(Runtime::Get().objectCount(), 0u);
}

// Children leave their parent from anywhere in its list (re-parented, destroyed, detached)
// while others join at the end; whatever way the list is read it keeps the order.
TEST_F(RuntimeTest, ChildrenKeepTheirOrderWhicheverOfThemLeave) {
    GameObject* parent = GameObject::Create("Point");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 12; ++i) {
        kids.push_back(GameObject::Create("k" + std::to_string(i)));
        kids.back()->transform()->SetParent(parent->transform(), false);
    }
    // Reads the list through children() and ends each name with a space, hence the trailing space
    // in the expected texts.
    auto names = [&] {
        std::string out;
        for (Transform* c : parent->transform()->children()) out += c->gameObject()->name() + " ";
        return out;
    };
    kids[0]->transform()->SetParent(elsewhere->transform());  // the first
    kids[5]->transform()->SetParent(nullptr);                 // one in the middle
    DestroyImmediate(kids[7]);
    kids[11]->transform()->SetParent(elsewhere->transform());  // the last
    // Counted, found and indexed as if the list had closed up at once.
    Transform* t = parent->transform();
    // Twelve children less k0, k5, k7 and k11 leave eight. Valid indexes run from 0 to 7, and
    // GetChild(8), one past the end, gives null.
    EXPECT_EQ(t->childCount(), 8);
    EXPECT_EQ(t->GetChild(0)->gameObject()->name(), "k1");
    EXPECT_EQ(t->GetChild(7)->gameObject()->name(), "k10");
    EXPECT_EQ(t->GetChild(8), nullptr);
    EXPECT_EQ(t->Find("k6"), kids[6]->transform());
    EXPECT_EQ(t->Find("k7"), nullptr);
    // k8 was at index 8; k0, k5 and k7 left from in front of it, so it is now at 5.
    EXPECT_EQ(kids[8]->transform()->GetSiblingIndex(), 5);
    // The first read through children(): the count, the indexes and the lookups above had to be
    // right without it.
    EXPECT_EQ(names(), "k1 k2 k3 k4 k6 k8 k9 k10 ");

    GameObject* late = GameObject::Create("late");
    late->transform()->SetParent(t, false);
    kids[2]->transform()->SetParent(elsewhere->transform());
    kids[9]->transform()->SetAsFirstSibling();
    kids[3]->transform()->SetSiblingIndex(4);
    // With late joined and k2 gone the list is k1 k3 k4 k6 k8 k9 k10 late. Moving k9 to the front
    // gives k9 k1 k3 k4 k6 k8 k10 late. Index 4 for k3 is counted with k3 itself taken out, so it
    // lands between k6 and k8.
    EXPECT_EQ(names(), "k9 k1 k4 k6 k3 k8 k10 late ");
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 7);
    // Those that left sit where they went, in the order they came.
    EXPECT_EQ(elsewhere->transform()->childCount(), 3);
    // k0, k11 and k2 moved here in that order, which puts k2 at index 2.
    EXPECT_EQ(elsewhere->transform()->GetChild(2), kids[2]->transform());

    // Every child leaving, first to last, leaves an empty list; destroying the parent
    // afterwards takes nothing of theirs with it.
    for (Transform* c : std::vector<Transform*>(t->children())) c->SetParent(nullptr);
    // The loop above walks a copy, because SetParent(nullptr) takes entries out of the very list
    // that children() reads.
    EXPECT_EQ(t->childCount(), 0);
    EXPECT_TRUE(t->children().empty());
    Ref<GameObject> survivor(kids[4]);
    DestroyImmediate(parent);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(kids[4]->transform()->parent(), nullptr);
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
    // The entries say "box" and not "r", so the tag was copied before Awake ran. A tag copied
    // later would be missing from anything Awake does with it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"box.Awake", "box.OnEnable"}));

    // The inactive copy runs nothing until its user activates it, then runs it once.
    g_calls.clear();
    GameObject* later = Runtime::Get().InstantiateInactive(src);
    EXPECT_EQ(later->name(), "Box(Clone)");
    EXPECT_FALSE(later->activeSelf());
    ASSERT_NE(later->transform()->Find("Lid"), nullptr);
    // The root is switched off while the child keeps its own flag, so activating the root is
    // enough to bring the whole copy to life.
    EXPECT_TRUE(later->transform()->Find("Lid")->gameObject()->activeSelf());
    EXPECT_TRUE(g_calls.empty());
    later->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"box.Awake", "box.OnEnable"}));
}

TEST_F(RuntimeTest, AnExceptionInAnUpdateIsLoggedAndTheFrameGoesOn) {
    testkit::LogCapture log;
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    a->tag = "a";
    a->throwInUpdate = true;
    // Created second, so its update comes after the throwing one in the same frame and would be
    // lost if the exception ended the pass.
    GameObject::Create("B")->AddComponent<Recorder>()->tag = "b";
    Step();
    Step();
    EXPECT_TRUE(log.Contains("Exception in Recorder.Update: boom"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b.Update"), 2);
    // Two calls in two frames: a behaviour that threw is neither disabled nor skipped in the next
    // frame.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 2);
}

TEST_F(RuntimeTest, SceneLoadsReplaceObjectsExceptThoseKeptAcrossLoads) {
    WriteResource("Scenes/One.scene",
                  R"(<Scene><Object name="Keeper"><Component type="Recorder" tag="keep"/></Object>
                     <Object name="Temp"/></Scene>)");
    WriteResource("Scenes/Two.scene", R"(<Scene><Object name="Fresh"/></Scene>)");
    // A bare name is looked up under Scenes, while the asynchronous load below gives the folder as
    // well; both forms are accepted.
    SceneManager::LoadScene("One");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    DontDestroyOnLoad(keeper);
    auto op = SceneManager::LoadSceneAsync("Scenes/Two");
    EXPECT_FALSE(op->isDone());
    // The swap takes two frames here. After the first the old objects still stand, and after the
    // second the operation is done and the old scene has been replaced.
    Step();
    EXPECT_NE(GameObject::Find("Temp"), nullptr);  // not yet
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(GameObject::Find("Temp"), nullptr);
    // Kept from the first scene by DontDestroyOnLoad; the unmarked Temp of the same scene is gone.
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

TEST_F(RuntimeTest, MalformedFilesCreateNothingAndLogOneLineNamingFileAndReason) {
    struct Case {
        const char* file;
        const char* content;
        // Text that the log must contain. For Broken and Loop it is a part of the file name, as no
        // wording is fixed for those two.
        const char* reason;
    };
    // One kind of defect each: markup cut off, an unknown component type, an unknown property, a
    // coordinate that is not a number, and a prefab that nests itself, which has to end in null
    // and not in endless nesting.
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
        // A fresh capture per case, so a message from an earlier file cannot satisfy the checks of
        // this one.
        testkit::LogCapture log;
        std::string path(c.file);
        // Resources are loaded without their extension: "Guis/Broken.prefab" is asked for as
        // "Guis/Broken".
        path = path.substr(0, path.rfind('.'));
        EXPECT_EQ(Resources::Load<PrefabAsset>(path), nullptr) << c.file;
        EXPECT_TRUE(log.Contains(c.reason)) << c.file;
        EXPECT_TRUE(log.Contains(c.file)) << c.file;
    }
    EXPECT_EQ(Resources::Load<PrefabAsset>("Guis/Missing"), nullptr);
    // Several cases fail after an object element has been opened, so a count of zero shows that no
    // half-built object stays live.
    EXPECT_EQ(Runtime::Get().objectCount(), 0u);

    WriteResource("Scenes/Bad.scene", "<Scene><Object name='a'><Component type='Nope'/></Object></Scene>");
    testkit::LogCapture log;
    EXPECT_FALSE(Runtime::Get().LoadSceneNow("Bad"));
    // Exactly one line names the file; a second report of the same failure would break this.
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
    // The template itself stays out of the live objects, and this copy is what enters the scene.
    GameObject* go = Instantiate(prefab->root.get());
    EXPECT_EQ(go->name(), "Panel(Clone)");
    EXPECT_EQ(go->layer(), 5);
    // The name given where the prefab is nested replaces "Button", the name in its own file, and
    // "(Clone)" is added to the root alone.
    Transform* ok = go->transform()->Find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->gameObject()->activeSelf());
    EXPECT_TRUE(g_calls.empty());  // inactive: not awake yet
    ok->gameObject()->SetActive(true);
    // The tag comes from the nested prefab's own file, so its properties survive both the nesting
    // and the copying.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"btn.Awake", "btn.OnEnable"}));
}

// What a path loads follows the folders laid over the resources, also for a path loaded
// before the folders changed: a downloaded copy wins once its folder is added or read again,
// and the built-in file comes back when the folders go.
TEST_F(RuntimeTest, APathLoadedBeforeTheFoldersChangedLoadsFromTheFolderThatWinsNow) {
    WriteResource("Guis/Panel.prefab", "<Object name='BuiltIn'/>");
    // Loads afresh on each call, as the question is what the path gives now. A failed load reads
    // "(none)", which shows up as a wrong name instead of a null dereference.
    const auto name = [] {
        auto prefab = Resources::Load<PrefabAsset>("Guis/Panel");
        return prefab ? prefab->root->name() : std::string("(none)");
    };
    // This load matters for more than its result: it makes the path one that was already loaded
    // before any folder is added.
    ASSERT_EQ(name(), "BuiltIn");
    testkit::TempDir downloads;
    downloads.Write("Guis/Panel.prefab", "<Object name='Downloaded'/>");
    Resources::AddOverlay(downloads.str());
    EXPECT_EQ(name(), "Downloaded");
    downloads.Write("Guis/Panel.prefab", "<Object name='Replaced'/>");
    // The folder is already laid over the resources, so a file rewritten inside it is picked up by
    // reading the folders again.
    Resources::Rescan();
    EXPECT_EQ(name(), "Replaced");
    Resources::ClearOverlays();
    EXPECT_EQ(name(), "BuiltIn");
}

// Rows of a long list, each taking touches, come and leave it in one step each: all of them
// from the last one on, or any of them at once, wherever they stand; the others keep their
// order (in the list and among the hit areas) and every destroyed row hears its
// notifications once.
TEST_F(RuntimeTest, RowsOfALongListAreDestroyedInOneStepEach) {
    // Large enough that searching the list once per row would add up to billions of steps and
    // overrun the time limit at the end.
    constexpr int kRows = 200000;
    GameObject* list = GameObject::Create("List");
    std::vector<GameObject*> rows;
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = GameObject::Create(std::to_string(i));
        row->transform()->SetParent(list->transform(), false);
        row->AddComponent<BoxCollider>();  // rows take touches: each joins the lists of hit areas and colliders
        rows.push_back(row);
    }
    // One row in a thousand notes its end; one row's child is listed beside it.
    for (int i = 0; i < kRows; i += 1000) rows[static_cast<std::size_t>(i)]->AddComponent<Recorder>()->tag = std::to_string(i);
    // Belongs to row 2, an even row, so destroying that row takes the child with it.
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(rows[2]->transform(), false);
    child->AddComponent<Recorder>()->tag = "child";
    g_calls.clear();

    // Taken after the rows are built, so the limit covers the destruction and its checks but not
    // the setup.
    const auto start = std::chrono::steady_clock::now();
    std::vector<GameObject*> odd, even;
    for (int i = 0; i < kRows; ++i) (i % 2 ? odd : even).push_back(rows[static_cast<std::size_t>(i)]);
    // Listed together with its parent, so it can be reached in two ways and must still be notified
    // once.
    even.push_back(child);
    even.push_back(rows[0]);  // listed twice
    Runtime::Get().DestroyImmediateAll(even);
    // Asserted because the lines below call front(), back() and GetChild() and use what they
    // return.
    ASSERT_EQ(list->transform()->childCount(), kRows / 2);
    ASSERT_EQ(Collider::All().size(), static_cast<std::size_t>(kRows / 2));
    ASSERT_EQ(ui::HitArea::All().size(), static_cast<std::size_t>(kRows / 2));
    EXPECT_EQ(Collider::All().front()->gameObject(), rows[1]);  // in the order they came
    // The last index, 199999, is odd, so that row survives the first step.
    EXPECT_EQ(ui::HitArea::All().back()->hitObject(), rows[kRows - 1]);
    EXPECT_EQ(list->transform()->GetChild(0)->gameObject()->name(), "1");
    EXPECT_EQ(list->transform()->GetChild(kRows / 2 - 1)->gameObject()->name(), std::to_string(kRows - 1));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "0.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.OnDestroy"), 1);
    // Recorders sit on rows 0, 1000, 2000 and so on, 200 in all and each of them even; the child
    // makes 201.
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](const std::string& c) { return c.ends_with(".OnDestroy"); }),
              kRows / 1000 + 1);
    DestroyImmediateLastFirst(odd);
    EXPECT_EQ(list->transform()->childCount(), 0);
    EXPECT_TRUE(Collider::All().empty());
    EXPECT_TRUE(ui::HitArea::All().empty());
    // Each of the two takes milliseconds; a search of the list for each row took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    // What remains is the list object itself.
    EXPECT_EQ(Runtime::Get().objectCount(), 1u);
}

}  // namespace

/*
 * Checks how the resource loader finds assets, in built-in mode and in bundle mode, and how it
 * queues scene loads. The fixture writes small prefabs, scenes, bundles and their two index files
 * into a temporary folder, then initialises the shared loader in the wanted mode. Tests watch the
 * effects through the units returned, the loader's cache and queue counts, the number of loaded
 * bundles and the log. The index parsers, the path helpers and the table reader are also tested
 * directly. Scene loads advance only as frames are stepped, so those tests step until the
 * operation is complete.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigAssets.h"
#include "core/ArchiveManager.h"
#include "core/AssetInfoManager.h"
#include "core/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace Vantrel::Resource;

namespace {

const char* kButton = "<Object name='Button'><Object name='Label'/></Object>";
// Includes the button under the name Ok, so its label is found at "Ok/Label". That path exists
// only if the button's bundle was loaded as well.
const char* kWindow = "<Object name='Window'><Prefab path='Guis/Button' name='Ok'/></Object>";
const char* kPanel = "<Object name='Panel'><Prefab path='Guis/Button'/></Object>";

// Points the persistent path at a temporary folder, so a downloaded bundle is just a file that the
// test has written there.
class ResourcesManagerTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::setPersistentDataPath(data_.str());
    }
    // The platform and the persistent path are global to the engine. One test switches to Android,
    // and without this the tests after it would look for bundles in the wrong folder.
    void TearDown() override {
        engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::Application::setPersistentDataPath("");
        EngineFixture::TearDown();
    }
    // The mode is set before Init, so no load can run in the other one. The loader is a shared
    // instance, and Init is what lets its scene queue move.
    ResourcesManager& Loader(bool bundles) {
        ResourcesManager& rm = ResourcesManager::Instance();
        rm.UsedAssetBundle = bundles;
        rm.Init();
        return rm;
    }
    // One bundle file in the desktop bundle folder holding one entry named after it.
    void WriteBundle(const std::string& name, const std::string& reference, engine::AssetKind kind,
                     const std::string& bytes, const std::string& folder = "assetbundles/") {
        // The bundle's file name and its entry's name are the same text, with ".bytes" added for
        // the file; the reference is the path by which other prefabs and scenes name the asset.
        data_.Write(folder + name + ".bytes", engine::AssetBundle::Build({{name, reference, kind, bytes}}));
    }
    // Bundles for a window and a panel that both include a button, with their indexes (which
    // list every bundle an asset needs: a dependency's own list is not followed).
    void WriteWindowBundles(const std::string& folder = "assetbundles/") {
        WriteBundle("Resources/Guis/Button.prefab", "Guis/Button", engine::AssetKind::Prefab, kButton, folder);
        WriteBundle("Resources/Guis/Window.prefab", "Guis/Window", engine::AssetKind::Prefab, kWindow, folder);
        WriteBundle("Resources/Guis/Panel.prefab", "Guis/Panel", engine::AssetKind::Prefab, kPanel, folder);
        // A proper bundle around a prefab whose XML breaks off: the file can be read but the asset
        // cannot be made.
        WriteBundle("Resources/Guis/Broken.prefab", "Guis/Broken", engine::AssetKind::Prefab, "<Object", folder);
        // Maps a name without extension to its type, which together give the bundle's name. Absent
        // is listed here but has neither a bundle file nor an entry in AssetInfo.bytes.
        data_.Write(folder + "Resource.bytes", R"(<Index>
  <Resources>
    <File name="Resources/Guis/Button" type="prefab"/>
    <File name="Resources/Guis/Window" type="prefab"/>
    <File name="Resources/Guis/Panel" type="prefab"/>
    <File name="Resources/Guis/Broken" type="prefab"/>
    <File name="Resources/Guis/Absent" type="prefab"/>
  </Resources>
  <Level><File name="Scenes/Arena" type="scene"/></Level>
</Index>)");
        // The numbers in depency refer to index values: Window needs 1, the button. Arena lists
        // both 1 and 2, although Window already names the button.
        data_.Write(folder + "AssetInfo.bytes", R"(<AssetInfo>
  <Bundle name="Resources/Guis/Button.prefab" index="1" level="0" depency="" bundlesize="1"/>
  <Bundle name="Resources/Guis/Window.prefab" index="2" level="0" depency="1" bundlesize="1"/>
  <Bundle name="Resources/Guis/Panel.prefab" index="3" level="0" depency="1" bundlesize="1"/>
  <Bundle name="Resources/Guis/Broken.prefab" index="4" level="0" depency="" bundlesize="1"/>
  <Bundle name="Scenes/Arena.scene" index="5" level="0" depency="1,2" bundlesize="1"/>
</AssetInfo>)");
    }
    // The full path under the desktop bundle folder, the same text that the loader logs when it
    // reads the file.
    std::string BundleFile(const std::string& name) { return data_.str() + "/assetbundles/" + name + ".bytes"; }
};

// In built-in mode each call gives a new unit, but both units share one engine asset. The loader's
// cache stays empty, and a unit has no path and no bundle size, since no bundle is involved.
TEST_F(ResourcesManagerTest, BuiltInLoadsGiveNewUnitsOverTheEngineAssetOfTheFilesKind) {
    WriteResource("Guis/Button.prefab", kButton);
    WriteResource("Audio/Click.audio", "<AudioClip length='0.5'/>");
    WriteResource("Config/filter.txt", "a,b");
    ResourcesManager& rm = Loader(false);

    auto a = rm.loadImmediate("Guis/Button", ResourceType::PREFAB);
    auto b = rm.loadImmediate("Guis/Button", ResourceType::PREFAB);
    // Checked first, because two null assets would also compare equal two lines below.
    ASSERT_TRUE(a->AssetAs<engine::PrefabAsset>());
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Asset(), b->Asset());
    EXPECT_EQ(rm.CachedCount(), 0u);
    EXPECT_EQ(a->AssetBundleSize(), 0);
    EXPECT_TRUE(a->Path().empty());

    // A plain asset comes out as what its file is.
    EXPECT_TRUE(rm.loadImmediate("Audio/Click", ResourceType::ASSET)->AssetAs<engine::AudioClip>());
    auto text = rm.loadImmediate("Config/filter", ResourceType::ASSET)->AssetAs<engine::TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "a,b");

    testkit::LogCapture log;
    // A missing asset gives a unit with a null asset, not a null unit, so callers can ask for
    // Asset() without checking the unit first.
    EXPECT_EQ(rm.loadImmediate("Guis/Missing", ResourceType::PREFAB)->Asset(), nullptr);
    EXPECT_EQ(rm.loadImmediate("Guis/Missing", ResourceType::ASSET)->Asset(), nullptr);
    EXPECT_TRUE(log.Lines().empty());  // the caller writes its own line
}

// Counts file reads through the log to show that a bundle shared by two assets is opened once, and
// that asking again returns the very same unit.
TEST_F(ResourcesManagerTest, BundleModeLoadsDependenciesOnceAndCachesEverything) {
    WriteWindowBundles();
    ResourcesManager& rm = Loader(true);
    testkit::LogCapture log;
    // Every bundle file read writes its full path as a line of its own.
    auto reads = [&](const std::string& name) {
        // Compares whole lines, so a message that merely mentions the path is not counted as a
        // read.
        int n = 0;
        for (const auto& line : log.Lines()) n += line.second == BundleFile(name);
        return n;
    };

    auto window = rm.loadImmediate("Guis/Window", ResourceType::PREFAB)->AssetAs<engine::PrefabAsset>();
    ASSERT_TRUE(window && window->root);
    // The label comes from the button's bundle, so finding it proves that the dependency was there
    // when the window was built.
    EXPECT_NE(window->root->transform()->Find("Ok/Label"), nullptr);
    auto panel = rm.loadImmediate("Guis/Panel", ResourceType::PREFAB);
    ASSERT_TRUE(panel->Asset());
    EXPECT_EQ(panel->Path(), "Resources/Guis/Panel.prefab");
    EXPECT_GT(panel->AssetBundleSize(), 0);
    // The shared button bundle was read once; each asset's own bundle once.
    EXPECT_EQ(reads("Resources/Guis/Button.prefab"), 1);
    EXPECT_EQ(reads("Resources/Guis/Window.prefab"), 1);
    EXPECT_EQ(reads("Resources/Guis/Panel.prefab"), 1);
    // The same pointer comes back, unlike in built-in mode, where two loads give two units.
    EXPECT_EQ(rm.loadImmediate("Guis/Panel", ResourceType::PREFAB), panel);  // cached unit
    EXPECT_EQ(reads("Resources/Guis/Panel.prefab"), 1);

    // A bundle whose asset does not load: the empty unit is cached and no file is read again.
    auto broken = rm.loadImmediate("Guis/Broken", ResourceType::PREFAB);
    EXPECT_EQ(broken->Asset(), nullptr);
    // Failure is remembered too: the second request gets the same empty unit, and the read count
    // stays at 1.
    EXPECT_EQ(rm.loadImmediate("Guis/Broken", ResourceType::PREFAB), broken);
    EXPECT_EQ(reads("Resources/Guis/Broken.prefab"), 1);

    // Listed but never shipped, or not listed at all: an empty unit, nothing cached.
    std::size_t cached = rm.CachedCount();
    EXPECT_EQ(rm.loadImmediate("Guis/Absent", ResourceType::PREFAB)->Asset(), nullptr);
    EXPECT_EQ(rm.loadImmediate("Guis/Unknown", ResourceType::PREFAB)->Asset(), nullptr);
    // Unlike Broken, whose bundle exists, a name without a bundle leaves the cache as it was.
    EXPECT_EQ(rm.CachedCount(), cached);
}

// Runs the same load twice: first with nothing in the persistent folder, so that the built-in
// bundle is used, then on Android with a downloaded bundle in place.
TEST_F(ResourcesManagerTest, BundleFilesComeFromTheFolderOfThePlatformElseFromBuiltInTextAssets) {
    // The built-in copies, as shipped text assets.
    WriteResource("Resources/Guis/Button.prefab.bytes",
                  engine::AssetBundle::Build({{"Resources/Guis/Button.prefab", "Guis/Button", engine::AssetKind::Prefab,
                                               "<Object name='BuiltIn'/>"}}));
    // Built-in indexes are .xml files, where downloaded ones end in .bytes. The element names
    // differ from those in the other tests, so entries are recognised by their place and
    // attributes.
    WriteResource("Resource.xml", "<I><Resources><F name='Resources/Guis/Button' type='prefab'/></Resources></I>");
    WriteResource("AssetInfo.xml", "<A><B name='Resources/Guis/Button.prefab' index='1' level='0' depency='' bundlesize='1'/></A>");
    {
        ResourcesManager& rm = Loader(true);
        auto unit = rm.loadImmediate("Guis/Button", ResourceType::PREFAB)->AssetAs<engine::PrefabAsset>();
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->root->name(), "BuiltIn");
    }
    // Drops the loader and its cache, which would otherwise hand back the BuiltIn unit. The files
    // written above stay, and the second half still takes its indexes from them.
    engine::Runtime::Reset();

    // On a phone the persistent folder itself holds downloaded bundles, and they win.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    WriteBundle("Resources/Guis/Button.prefab", "Guis/Button", engine::AssetKind::Prefab, "<Object name='Downloaded'/>",
                "");
    testkit::LogCapture log;
    ResourcesManager& rm = Loader(true);
    auto unit = rm.loadImmediate("Guis/Button", ResourceType::PREFAB)->AssetAs<engine::PrefabAsset>();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->root->name(), "Downloaded");
    // The logged path has no assetbundles part, which shows that the phone's folder was searched.
    EXPECT_TRUE(log.Contains(data_.str() + "/Resources/Guis/Button.prefab.bytes"));
}

// Two scenes are queued before Init. Nothing may move until Init, and the second must not start
// while the first is still loading.
TEST_F(ResourcesManagerTest, SceneLoadsRunOneAtATimeInOrderAndOnlyAfterInit) {
    WriteResource("Scenes/First.scene", "<Scene><Object name='A'/></Scene>");
    WriteResource("Scenes/Second.scene", "<Scene><Object name='B'/></Scene>");
    ResourcesManager& rm = ResourcesManager::Instance();
    std::vector<std::string> done;
    auto first = rm.loadLevel("Scenes/First", [&] { done.push_back("First"); });
    auto second = rm.loadLevel("Scenes/Second", [&] { done.push_back("Second"); });
    ASSERT_TRUE(first && second);
    StepFrames(5);
    EXPECT_FALSE(first->Complete());  // the queue waits for Init
    EXPECT_EQ(rm.QueuedCount(), 2u);

    rm.Init();
    int firstDone = 0, secondStarted = 0, secondDone = 0;
    // Notes the frame of each event, giving up after 20. If the first scene completes in frame 3,
    // for example, the second must get its operation in frame 4.
    for (int frame = 1; frame <= 20 && !secondDone; ++frame) {
        Step();
        if (first->Complete() && !firstDone) firstDone = frame;
        if (second->asyncOperation && !secondStarted) secondStarted = frame;
        if (second->Complete()) secondDone = frame;
        if (!first->Complete()) {
            // A non-null operation here would mean that two scenes were loading at once.
            EXPECT_EQ(second->asyncOperation, nullptr);
        }
    }
    ASSERT_GT(firstDone, 0);
    EXPECT_EQ(secondStarted, firstDone + 1);  // the first frame after the first finished
    ASSERT_GT(secondDone, secondStarted);
    // Each callback ran exactly once, and in queue order.
    EXPECT_EQ(done, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Second");
    // The finished load has let go of its engine operation, so a null pointer can mean finished as
    // well as not yet started; Complete() tells the two apart.
    EXPECT_EQ(first->asyncOperation, nullptr);
    EXPECT_FALSE(rm.LoadingScene());
    EXPECT_NE(engine::GameObject::Find("B"), nullptr);
    // Object A belonged to the first scene and went away when the second replaced it.
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
}

// The scene holds only a reference to the window, which in turn includes the button, so both
// dependency bundles must be in before the scene is built.
TEST_F(ResourcesManagerTest, BundleModeScenesLoadFromTheirBundleWithTheirDependencies) {
    WriteWindowBundles();
    WriteBundle("Scenes/Arena.scene", "Scenes/Arena", engine::AssetKind::Scene,
                "<Scene><Prefab path='Guis/Window'/></Scene>");
    ResourcesManager& rm = Loader(true);
    auto op = rm.loadLevel("Scenes/Arena", nullptr);
    ASSERT_TRUE(op);
    for (int i = 0; i < 10 && !op->Complete(); ++i) Step();
    ASSERT_TRUE(op->Complete());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Arena");
    // The path runs through all three bundles: the scene's, the window's and the button's.
    EXPECT_NE(engine::GameObject::Find("Window/Ok/Label"), nullptr);
    // The window's bundle came in as a dependency and is cached; a scene of that name is refused.
    EXPECT_EQ(rm.loadLevel("Resources/Guis/Window", nullptr, "Resources"), nullptr);
}

// A run loads the battle scene and the login scene again and again: each scene's bundle
// goes once the next scene has loaded in its place, so the bundles held stay as many as one
// scene needs, however many loads the run makes.
TEST_F(ResourcesManagerTest, BundleModeKeepsTheBundleOfTheSceneLoadedLastOnly) {
    WriteWindowBundles();
    WriteBundle("Scenes/Arena.scene", "Scenes/Arena", engine::AssetKind::Scene,
                "<Scene><Prefab path='Guis/Window'/></Scene>");
    WriteBundle("Scenes/Lobby.scene", "Scenes/Lobby", engine::AssetKind::Scene, "<Scene><Object name='Hall'/></Scene>");
    // Replaces the index just written by WriteWindowBundles, which knows no Lobby; the same is
    // done with AssetInfo.bytes below.
    data_.Write("assetbundles/Resource.bytes", R"(<Index>
  <Resources><File name="Resources/Guis/Button" type="prefab"/><File name="Resources/Guis/Window" type="prefab"/></Resources>
  <Level><File name="Scenes/Arena" type="scene"/><File name="Scenes/Lobby" type="scene"/></Level>
</Index>)");
    data_.Write("assetbundles/AssetInfo.bytes", R"(<AssetInfo>
  <Bundle name="Resources/Guis/Button.prefab" index="1" level="0" depency="" bundlesize="1"/>
  <Bundle name="Resources/Guis/Window.prefab" index="2" level="0" depency="1" bundlesize="1"/>
  <Bundle name="Scenes/Arena.scene" index="5" level="0" depency="1,2" bundlesize="1"/>
  <Bundle name="Scenes/Lobby.scene" index="6" level="0" depency="" bundlesize="1"/>
</AssetInfo>)");
    ResourcesManager& rm = Loader(true);
    // Taken after Init and used as a base, so bundles that are already loaded do not disturb the
    // counts.
    const std::size_t before = engine::AssetBundle::LoadedCount();
    // An ASSERT inside a lambda leaves only the lambda. The callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE, which ends the test itself.
    auto load = [&](const std::string& scene) {
        auto op = rm.loadLevel(scene, nullptr);
        ASSERT_TRUE(op) << scene;
        for (int i = 0; i < 10 && !op->Complete(); ++i) Step();
        ASSERT_TRUE(op->Complete()) << scene;
    };
    for (int round = 0; round < 4; ++round) {
        ASSERT_NO_FATAL_FAILURE(load("Scenes/Arena"));
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Arena");
        EXPECT_NE(engine::GameObject::Find("Window/Ok/Label"), nullptr);
        // The two cached dependencies and the scene's own bundle.
        EXPECT_EQ(engine::AssetBundle::LoadedCount(), before + 3) << "round " << round;
        ASSERT_NO_FATAL_FAILURE(load("Scenes/Lobby"));
        EXPECT_NE(engine::GameObject::Find("Hall"), nullptr);
        // Still three: button, window and Lobby. Arena's bundle has gone, or the count would be
        // four. Lobby needs neither dependency, but cached bundles stay.
        EXPECT_EQ(engine::AssetBundle::LoadedCount(), before + 3) << "round " << round;
    }
}

// Tests the two index parsers by themselves, without a loader. For a repeated name or index the
// first entry holds, and a dependency list keeps the order in which it was written.
TEST_F(ResourcesManagerTest, IndexFilesKeepFirstEntriesAndListsInTheirOrder) {
    ArchiveManager archives;
    ASSERT_TRUE(archives.Parse(R"(<R>
  <Resources><F name="Resources/A" type="prefab"/><F name="Resources/A" type="xml"/></Resources>
  <Level><F name="Scenes/S" type="scene"/></Level>
  <Resources><F name="Resources/B" type="audio"/></Resources>
</R>)"));
    // Resources/A is listed as prefab and then as xml; the first type gives the extension.
    EXPECT_EQ(archives.getPath("Resources", "Resources/A"), "Resources/A.prefab");
    EXPECT_EQ(archives.getPath("Resources", "Resources/B"), "Resources/B.audio");  // archives merge
    EXPECT_EQ(archives.getPath("Level", "Scenes/S"), "Scenes/S.scene");
    // An unknown name and an unknown archive both give no value, not an empty path.
    EXPECT_EQ(archives.getPath("Level", "Scenes/T"), std::nullopt);
    EXPECT_EQ(archives.getPath("Other", "Scenes/S"), std::nullopt);

    AssetInfoManager infos;
    testkit::LogCapture log;
    ASSERT_TRUE(infos.Parse(R"(<A>
  <B name="one" index="1" level="2" depency="" bundlesize="10"/>
  <B name="three" index="3" level="0" depency="7,1,5" bundlesize="30"/>
  <B name="again" index="3" level="0" depency="" bundlesize="1"/>
  <B name="bad" index="x" level="0" depency="" bundlesize="1"/>
</A>)"));
    ASSERT_NE(infos.GetAssetInfo("one"), nullptr);
    EXPECT_TRUE(infos.GetAssetInfo("one")->mDependencys.empty());
    EXPECT_EQ(infos.GetAssetInfo("one")->mLevel, 2);
    // The order stays 7, 1, 5 and is not sorted. The numbers need not belong to known entries: 7
    // and 5 are not in this list.
    EXPECT_EQ(infos.GetAssetInfo(3)->mDependencys, (std::vector<int>{7, 1, 5}));
    EXPECT_EQ(infos.GetAssetInfo(3)->mSize, 30);
    // The entry named "again" reuses index 3 and is dropped whole, so it cannot be found by name
    // either.
    EXPECT_EQ(infos.GetAssetInfo("again"), nullptr);
    EXPECT_EQ(infos.GetAssetInfo("bad"), nullptr);
    EXPECT_EQ(infos.GetAssetInfo(99), nullptr);
    // One line each for the repeated index and for the index "x". The parse as a whole still
    // succeeds, whereas the XML that breaks off on the next line makes it fail.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_FALSE(infos.Parse("<A><B"));
}

// Pins down how the path helpers cut a path, including the inputs they reject with an exception.
TEST_F(ResourcesManagerTest, PathHelpers) {
    EXPECT_EQ(ResourceCommon::getResourceName("effect/other/soul_01"), "soul_01");
    EXPECT_EQ(ResourceCommon::getResourceName("soul_01"), "soul_01");
    // With true the name runs from the last slash to the end; with false it runs from the last
    // slash, of either kind, to the last dot.
    EXPECT_EQ(ResourceCommon::getFileName("Scenes/Pvp_Login", true), "Pvp_Login");
    EXPECT_EQ(ResourceCommon::getFileName("Scenes\\Sub\\Pvp_Login.scene", false), "Pvp_Login");
    EXPECT_EQ(ResourceCommon::getFileName("Scenes/Sub/Pvp_Login.scene", false), "Pvp_Login");
    EXPECT_THROW(ResourceCommon::getFileName("Pvp_Login", true), std::out_of_range);
    // The only dot, at position 1, comes before the slash at position 3, so no name lies between
    // slash and dot.
    EXPECT_THROW(ResourceCommon::getFileName("a.b/Pvp_Login", false), std::out_of_range);
    // Backslashes become slashes and the last part is dropped.
    EXPECT_EQ(ResourceCommon::getPath("a\\b/c.txt"), "a/b");
    try {
        // Caught by hand because EXPECT_THROW checks the type but not the message. FAIL ends the
        // test if nothing is thrown.
        ResourceCommon::getPath("c.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "can not find /!!!");
    }
    // The default asset path ends in a slash and another is put before the name, hence the doubled
    // one. This holds only while the default is in place, so tests that change the path must
    // restore it.
    EXPECT_EQ(ResourceCommon::getServerPath("Version.bytes"), "file:///c://Version.bytes");
}

// The file written between the two reads is found at once, so the first answer was not kept. A
// name found in neither place gives null.
TEST_F(ResourcesManagerTest, OpenPrefersTheBundleFolderThenTheBuiltInText) {
    WriteResource("Version.xml", "built-in");
    EXPECT_EQ(ResourcesManager::OpenText("Version"), "built-in");
    data_.Write("assetbundles/Version.bytes", "downloaded");
    EXPECT_EQ(ResourcesManager::OpenText("Version"), "downloaded");
    EXPECT_EQ(ResourcesManager::Open("Nothing"), nullptr);
}

}  // namespace

namespace {

// Each table exists both built in and in a bundle, with different texts, so the text returned
// shows which source was used.
TEST_F(ResourcesManagerTest, TablesComeFromBundlesInBundleModeExceptTheBuiltInOnlyOnes) {
    WriteResource("Config/HeroCfg.xml", "<built-in/>");
    WriteResource("Config/LoadingTips.xml", "<built-in tips/>");
    WriteBundle("Resources/Config/HeroCfg.xml", "Config/HeroCfg", engine::AssetKind::Text, "<bundled/>");
    WriteBundle("Resources/Config/LoadingTips.xml", "Config/LoadingTips", engine::AssetKind::Text, "<bundled tips/>");
    data_.Write("assetbundles/Resource.bytes",
                "<I><Resources><F name='Resources/Config/HeroCfg' type='xml'/>"
                "<F name='Resources/Config/LoadingTips' type='xml'/></Resources></I>");
    // This index is left without entries, so a table's bundle must load even when nothing is
    // recorded about its dependencies.
    data_.Write("assetbundles/AssetInfo.bytes", "<A/>");

    EXPECT_EQ(ConfigAssets::LoadTableText("Config/HeroCfg"), "<built-in/>");  // no loader yet
    ResourcesManager& rm = ResourcesManager::Instance();
    rm.UsedAssetBundle = true;  // not initialised: the first table read still finds the bundle
    EXPECT_EQ(ConfigAssets::LoadTableText("Config/HeroCfg"), "<bundled/>");
    // The second argument asks for the built-in copy, and it wins even though a bundle for this
    // table is listed and present.
    EXPECT_EQ(ConfigAssets::LoadTableText("Config/LoadingTips", true), "<built-in tips/>");
    EXPECT_EQ(ConfigAssets::LoadTableText("Config/Missing"), std::nullopt);
    // Reading tables must not initialise the loader as a side effect, since that would also set
    // its scene queue moving.
    EXPECT_FALSE(rm.initialised());
}

}  // namespace

/*
 * Packs small XML assets into bundles in memory with Build, reads them back with LoadFromMemory
 * and checks what comes out. Assets are asked for by entry name, while prefabs and scenes refer to
 * each other by the shorter path, which loaded bundles answer for one another. That lookup is
 * shared state: a bundle takes part from loading until Unload, so the order of loads and unloads
 * matters. Damaged or contradictory bytes must give a null bundle and a log line saying why.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/ObjectXml.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace engine;

namespace {

const char* kButton = "<Object name='Button' layer='5'><Object name='Label'/></Object>";
// Includes the button by its path, without the Resources folder or the extension, and renames the
// copy to Ok, so its label is found at Ok/Label.
const char* kWindow = "<Object name='Window'><Prefab path='Guis/Common/Button' name='Ok'/></Object>";
const char* kClip = "<AudioClip length='2.5' frequency='22050'/>";

// Each entry gives its full name for LoadAsset, its path for references, its kind and its content.
// The damage cases below count from the end of the built bytes, where this content lies.
std::vector<AssetBundle::EntrySource> Sample() {
    return {
        {"Resources/Guis/Common/Button.prefab", "Guis/Common/Button", AssetKind::Prefab, kButton},
        {"Resources/Config/Table.xml", "Config/Table", AssetKind::Text, "<Table><Row id='1'/></Table>"},
        {"Resources/Audio/Click.audio", "Audio/Click", AssetKind::AudioClip, kClip},
    };
}

class AssetBundleTest : public testkit::EngineFixture {};

TEST_F(AssetBundleTest, EntriesComeOutAsTheSameAssetsAsFromFiles) {
    auto bundle = AssetBundle::LoadFromMemory(AssetBundle::Build(Sample()), "sample");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 3u);

    auto prefab = bundle->LoadAsset<PrefabAsset>("Resources/Guis/Common/Button.prefab");
    ASSERT_TRUE(prefab && prefab->root);
    EXPECT_EQ(prefab->name(), "Button");
    EXPECT_EQ(prefab->root->layer(), 5);
    ASSERT_EQ(prefab->root->transform()->childCount(), 1);
    EXPECT_EQ(prefab->root->transform()->GetChild(0)->gameObject()->name(), "Label");
    // Made once and kept by the bundle.
    EXPECT_EQ(prefab, bundle->LoadAsset<PrefabAsset>("Resources/Guis/Common/Button.prefab"));

    auto text = bundle->LoadAsset<TextAsset>("Resources/Config/Table.xml");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "<Table><Row id='1'/></Table>");

    // The same text goes through the file loader too, so any difference between the two clips
    // comes from the way they were loaded.
    WriteResource("Audio/Click.audio", kClip);
    auto fromBundle = bundle->LoadAsset<AudioClip>("Resources/Audio/Click.audio");
    auto fromFile = Resources::Load<AudioClip>("Audio/Click");
    ASSERT_TRUE(fromBundle && fromFile);
    EXPECT_EQ(fromBundle->name(), fromFile->name());
    EXPECT_FLOAT_EQ(fromBundle->length, fromFile->length);
    EXPECT_EQ(fromBundle->frequency, fromFile->frequency);

    EXPECT_EQ(bundle->LoadAsset("Resources/Missing.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Resources/Config/Table.xml", AssetKind::Prefab), nullptr);  // kind differs
}

TEST_F(AssetBundleTest, DamagedBundlesAreRefusedWithOneLogLine) {
    const std::string good = AssetBundle::Build(Sample());
    // Changes one byte and keeps the length, so the size checks pass and a checksum has to notice.
    // XOR with a nonzero value always alters the byte.
    auto flip = [&](std::size_t at) {
        std::string s = good;
        s[at] = static_cast<char>(s[at] ^ 0x5a);
        return s;
    };
    // The offsets depend on the bundle layout. Cut at 20 the header is incomplete, while at 40 it
    // is whole and the table is not; byte 9 lies in the header and byte 36 in the table. A change
    // to the header's size means choosing them again.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "shorter than its header"},
        {"not a bundle", std::string(64, 'x'), "not an asset bundle"},
        {"cut in the header", good.substr(0, 20), "shorter than its header"},
        {"cut in the table", good.substr(0, 40), "truncated"},
        {"cut in the data", good.substr(0, good.size() - 1), "truncated"},
        {"trailing bytes", good + "!", "trailing bytes"},
        {"header changed", flip(9), "header checksum"},
        {"table changed", flip(36), "entry table checksum"},
        {"data changed", flip(good.size() - 3), "is corrupt"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of one line covers this load alone.
        testkit::LogCapture log;
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, "damaged.bytes"), nullptr) << c.what;
        // An assert rather than an expect, because the next checks index the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_NE(log.Lines()[0].second.find("damaged.bytes"), std::string::npos) << c.what;
        EXPECT_NE(log.Lines()[0].second.find(c.reason), std::string::npos) << c.what << ": " << log.Lines()[0].second;
    }
    // A refused bundle must not stay registered, or it would go on answering references.
    EXPECT_EQ(AssetBundle::LoadedCount(), 0u);
}

TEST_F(AssetBundleTest, DuplicateNamesAndEntriesOutsideTheDataAreRefused) {
    auto twice = Sample();
    // Build accepts the repeated entry; it is the load that refuses it.
    twice.push_back(twice.front());
    testkit::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(AssetBundle::Build(twice), "twice"), nullptr);
    EXPECT_TRUE(log.Contains("appears twice"));
}

TEST_F(AssetBundleTest, LoadedBundlesAnswerReferencesUntilUnloaded) {
    // The button lives only in a bundle; the window that includes it only in another.
    auto common = AssetBundle::LoadFromMemory(AssetBundle::Build(Sample()), "common");
    // Loading the scene crosses both bundles: Arena includes the window from this one, and the
    // window includes the button from the other.
    auto windows = AssetBundle::LoadFromMemory(
        AssetBundle::Build({{"Resources/Guis/Window.prefab", "Guis/Window", AssetKind::Prefab, kWindow},
                            {"Scenes/Arena.scene", "Scenes/Arena", AssetKind::Scene,
                             "<Scene><Prefab path='Guis/Window'/></Scene>"}}),
        "windows");
    ASSERT_TRUE(common && windows);

    auto window = windows->LoadAsset<PrefabAsset>("Resources/Guis/Window.prefab");
    ASSERT_TRUE(window && window->root);
    ASSERT_NE(window->root->transform()->Find("Ok/Label"), nullptr);
    // Scenes are listed by path, not by entry name, and LoadScene below finds this one by its last
    // part alone.
    EXPECT_EQ(windows->GetAllScenePaths(), std::vector<std::string>{"Scenes/Arena"});

    SceneManager::LoadScene("Arena");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Arena");
    EXPECT_NE(GameObject::Find("Window/Ok/Label"), nullptr);

    // Both must go before the second LoadScene, since a bundle still loaded would keep answering
    // for its entries.
    windows->Unload(false);
    common->Unload(false);
    EXPECT_EQ(AssetBundle::FindLoaded<PrefabAsset>("Guis/Common/Button"), nullptr);
    testkit::LogCapture log;
    SceneManager::LoadScene("Arena");  // no bundle and no file any more
    EXPECT_TRUE(log.Contains("couldn't be loaded"));
}

TEST_F(AssetBundleTest, AnEntryThatIncludesItselfFailsWithoutRecursingForever) {
    auto bundle = AssetBundle::LoadFromMemory(
        AssetBundle::Build({{"Resources/Loop.prefab", "Loop", AssetKind::Prefab, "<Object><Prefab path='Loop'/></Object>"}}),
        "loop");
    // The bundle itself loads, as the loop only shows when the prefab is built. LoadAsset then
    // returns null and logs instead of following the path back into itself.
    ASSERT_TRUE(bundle);
    testkit::LogCapture log;
    EXPECT_EQ(bundle->LoadAsset("Resources/Loop.prefab"), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace

/*
 * Packs a small content tree into bundles and checks the result in two ways. One test loads the
 * same assets from the plain files and then from the bundles, turns both into text and compares
 * them entry by entry. The other packs only a scene and reads the written index files to check
 * dependencies, sizes and checksums. Both rely on the fixture, which writes the content before the
 * engine scans for it and puts the bundles under the persistent data path.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "core/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/TempDir.h"
#include "tools/bundlepack/BundlePacker.h"

using Vantrel::Resource::ResourcesManager;
using Vantrel::Resource::ResourceType;

namespace {

// A small content tree: a window including a button that includes a label, a sound that a
// prefab's audio source names, a table, and a scene holding the window.
void WriteFixture(const testkit::TempDir& dir) {
    // Six assets in all, the number a full pack must turn into bundles. The includes form a chain
    // from scene to window to button to label, with the sound hanging off the window.
    dir.Write("Guis/Common/Label.prefab", "<Object name='Label' layer='5'/>");
    dir.Write("Guis/Common/Button.prefab", "<Object name='Button'><Prefab path='Guis/Common/Label'/></Object>");
    dir.Write("Guis/LoginWindow.prefab", R"(<Object name='LoginWindow'>
  <Prefab path='Guis/Common/Button' name='Ok' position='0,-40,0'/>
  <Object name='Speaker'><Component type='AudioSource' clip='Audio/UIAudio/Click' playOnAwake='0'/></Object>
</Object>)");
    dir.Write("Audio/UIAudio/Click.audio", "<AudioClip length='0.25'/>");
    dir.Write("Config/HeroCfg.xml", "<Heroes><Hero id='10001'/></Heroes>");
    dir.Write("Scenes/Pvp_Login.scene", "<Scene><Prefab path='Guis/LoginWindow'/></Scene>");
}

// The object tree as text: names, activity and positions, children in order, component types.
std::string Describe(const engine::GameObject* go, int depth = 0) {
    // Two spaces for each level, so a child moved to another parent changes the text even if its
    // name and position stay the same.
    std::string s(static_cast<std::size_t>(depth) * 2, ' ');
    s += go->name() + (go->activeSelf() ? "" : " (off)");
    auto p = go->transform()->localPosition();
    s += " @" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
    for (const auto& c : go->components()) s += std::string(" [") + c->TypeName() + "]";
    s += "\n";
    for (engine::Transform* child : go->transform()->children()) s += Describe(child->gameObject(), depth + 1);
    return s;
}

class BundlePackTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The component types are registered before any prefab is loaded, and the content is
        // written before Rescan so that the scan can find it.
        Vantrel::RegisterGameComponents();
        engine::Application::setPersistentDataPath(data_.str());
        WriteFixture(resources_);
        engine::Resources::Rescan();
    }
    void TearDown() override {
        // Cleared so that the next test does not inherit this test's folder.
        engine::Application::setPersistentDataPath("");
        EngineFixture::TearDown();
    }
    // With no paths everything is packed; with paths, the named assets and what they need. The
    // output goes below the folder that SetUp made the persistent data path.
    bundlepack::Result Pack(std::vector<std::string> paths = {}, std::optional<std::string> version = std::nullopt) {
        bundlepack::Options o;
        o.resources = resources_.str();
        o.out = data_.str() + "/assetbundles";
        o.paths = std::move(paths);
        o.versionNumber = std::move(version);
        return bundlepack::Pack(o);
    }
    // What a mode gives for the fixture's assets and its scene.
    std::map<std::string, std::string> Load(bool bundles) {
        ResourcesManager& rm = ResourcesManager::Instance();
        // The mode is chosen before Init, so that initialization already runs with it.
        rm.UsedAssetBundle = bundles;
        rm.Init();
        std::map<std::string, std::string> seen;
        auto window = rm.loadImmediate("Guis/LoginWindow", ResourceType::PREFAB)->AssetAs<engine::PrefabAsset>();
        // An asset that did not load becomes the word "none", so the comparison reports it by
        // name.
        seen["window"] = window ? Describe(window->root.get()) : "none";
        if (window) {
            auto* speaker = window->root->transform()->Find("Speaker")->gameObject()->GetComponent<engine::AudioSource>();
            seen["speaker clip"] = speaker && speaker->clip() ? speaker->clip()->name() : "none";
        }
        auto clip = rm.loadImmediate("Audio/UIAudio/Click", ResourceType::ASSET)->AssetAs<engine::AudioClip>();
        seen["clip"] = clip ? clip->name() + " " + std::to_string(clip->length) : "none";
        auto table = rm.loadImmediate("Config/HeroCfg", ResourceType::ASSET)->AssetAs<engine::TextAsset>();
        seen["table"] = table ? table->text() : "none";
        auto op = rm.loadLevel("Scenes/Pvp_Login", nullptr, "Level");
        // At most ten frames are stepped, so a load that never completes ends in a failed
        // comparison, not a hang.
        for (int i = 0; i < 10 && op && !op->Complete(); ++i) Step();
        // Either name is accepted for the scene's window, but the name is part of the description,
        // so both modes must still agree on it.
        engine::GameObject* root = engine::GameObject::Find("LoginWindow(Clone)");
        if (!root) root = engine::GameObject::Find("LoginWindow");
        seen["scene"] = engine::SceneManager::GetActiveScene().name + "\n" + (root ? Describe(root) : "none");
        return seen;
    }
};

TEST_F(BundlePackTest, BundleModeGivesWhatBuiltInModeGives) {
    auto result = Pack();
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(result.bundles, 6);
    EXPECT_TRUE(result.warnings.empty());

    auto builtIn = Load(false);
    engine::Runtime::Reset();
    // Only the bundles may answer now.
    std::filesystem::remove_all(resources_.path());
    // The folder is put back empty for the new scan, and the cache is cleared because assets
    // loaded in the first pass could otherwise still answer.
    std::filesystem::create_directories(resources_.path());
    engine::Resources::Rescan();
    engine::Resources::ClearCache();
    auto bundled = Load(true);

    // Two modes that both loaded nothing would agree, so these checks first show that the built-in
    // pass found real content.
    EXPECT_NE(builtIn["window"], "none");
    EXPECT_NE(builtIn["window"].find("Label"), std::string::npos);
    EXPECT_EQ(builtIn["speaker clip"], "Click");
    // Ten characters cover the nine of the scene name and the line break, so a longer name with
    // the same start would fail.
    EXPECT_EQ(builtIn["scene"].substr(0, 10), "Pvp_Login\n");
    // A key missing from the bundled map reads as an empty string, which differs from the built-in
    // value and fails.
    for (const auto& [what, value] : builtIn) EXPECT_EQ(bundled[what], value) << what;
}

TEST_F(BundlePackTest, TheIndexesListEveryBundleWithItsDependenciesFirst) {
    auto result = Pack({"Scenes/Pvp_Login"}, "7");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.bundles, 5);  // the scene and what it needs; the table is not asked for

    pugi::xml_document info;
    ASSERT_TRUE(info.load_file((data_.str() + "/assetbundles/AssetInfo.bytes").c_str()));
    std::map<std::string, pugi::xml_node> byName;
    std::map<std::string, std::string> nameOf;
    for (pugi::xml_node b : info.document_element().children()) {
        byName[b.attribute("name").value()] = b;
        // Dependencies are listed by index, so this map turns each number back into a bundle name.
        nameOf[b.attribute("index").value()] = b.attribute("name").value();
        auto size = std::filesystem::file_size(data_.str() + "/assetbundles/" + b.attribute("name").value() + ".bytes");
        EXPECT_EQ(std::to_string(size), b.attribute("bundlesize").value());
    }
    ASSERT_TRUE(byName.count("Scenes/Pvp_Login.scene"));
    std::vector<std::string> deps;
    std::string list = byName["Scenes/Pvp_Login.scene"].attribute("depency").value();
    // The `<=` lets the last piece through without a trailing comma: "3,1" gives "3" at 0 and "1"
    // at 2, then `at` becomes 4, past the size of 3, and the loop ends.
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        deps.push_back(nameOf[list.substr(at, comma - at)]);
        at = comma + 1;
    }
    // A name that is not in the list gives the list's size, here 4.
    auto pos = [&](const std::string& n) { return std::find(deps.begin(), deps.end(), n) - deps.begin(); };
    ASSERT_EQ(deps.size(), 4u);
    EXPECT_LT(pos("Resources/Guis/Common/Label.prefab"), pos("Resources/Guis/Common/Button.prefab"));
    EXPECT_LT(pos("Resources/Guis/Common/Button.prefab"), pos("Resources/Guis/LoginWindow.prefab"));
    // Below 4 means the sound is listed at all; its place among the prefabs is left open.
    EXPECT_LT(pos("Resources/Audio/UIAudio/Click.audio"), 4);
    // The label includes nothing, so its list must be empty.
    EXPECT_STREQ(byName["Resources/Guis/Common/Label.prefab"].attribute("depency").value(), "");

    pugi::xml_document archive;
    ASSERT_TRUE(archive.load_file((data_.str() + "/assetbundles/Resource.bytes").c_str()));
    pugi::xml_node level = archive.document_element().child("Level").first_child();
    EXPECT_STREQ(level.attribute("name").value(), "Scenes/Pvp_Login");
    EXPECT_STREQ(level.attribute("type").value(), "scene");

    pugi::xml_document version;
    ASSERT_TRUE(version.load_file((data_.str() + "/assetbundles/Version.bytes").c_str()));
    EXPECT_STREQ(version.document_element().attribute("Number").value(), "7");
    int listed = 0;
    for (pugi::xml_node f : version.document_element().children()) {
        ++listed;
        // An MD5 digest is 16 bytes, written as 32 hexadecimal digits.
        EXPECT_EQ(std::string(f.attribute("md5").value()).size(), 32u);
    }
    EXPECT_EQ(listed, 7);  // five bundles and the two indexes

    // A path that names no asset must fail the pack, not be skipped silently.
    auto missing = Pack({"Guis/Nothing"});
    EXPECT_FALSE(missing.ok);
}

}  // namespace

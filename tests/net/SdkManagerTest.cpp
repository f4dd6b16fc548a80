/*
 * Runs SdkManager::CreateSdkPrefab with and without a channel and checks the platform it records,
 * the log line it writes and the bridge object it leaves in the scene. Each test first writes its
 * own prefab, so the bridge's source is known, and then looks the object up by name. The platform
 * lives in a singleton shared by the tests, so those that choose a channel set it back to none at
 * the end.
 */
#include <gtest/gtest.h>

#include "core/ResourcesManager.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "net/SdkManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

namespace {

class SdkManagerTest : public testkit::EngineFixture {};

// The prefab is written even though no bridge is expected, so a null Find result comes from the
// platform choice and not from a missing resource.
TEST_F(SdkManagerTest, NoChannelRecordsNoneAndCreatesNoBridge) {
    WriteResource("Guis/SdkConnect.prefab", "<Object name=\"SdkConnect\"/>");
    testkit::LogCapture log;
    SdkManager::Instance().CreateSdkPrefab(SdkManager::EPlatform::ePlatform_None);
    EXPECT_TRUE(log.Contains("CreateSdkPrefab ePlatform_None"));
    EXPECT_EQ(static_cast<int>(SdkManager::Instance().GetPlatFrom()), 0);
    EXPECT_EQ(engine::GameObject::Find("SdkConnect"), nullptr);
}

TEST_F(SdkManagerTest, AChannelIsRecordedAndGetsOneBridge) {
    // The prefab's root is called Bridge while the lookup uses SdkConnect, so the test passes only
    // if the created object is renamed. Neither the prefab's name nor its "(Clone)" form may
    // remain.
    WriteResource("Guis/SdkConnect.prefab", "<Object name=\"Bridge\"/>");
    testkit::LogCapture log;
    SdkManager::Instance().CreateSdkPrefab(SdkManager::EPlatform::ePlatform_Android_UC);
    EXPECT_TRUE(log.Contains("CreateSdkPrefab ePlatform_Android_UC"));
    EXPECT_EQ(static_cast<int>(SdkManager::Instance().GetPlatFrom()), 105);
    EXPECT_NE(engine::GameObject::Find("SdkConnect"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Bridge"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Bridge(Clone)"), nullptr);
    SdkManager::Instance().sdkType = SdkManager::EPlatform::ePlatform_None;
}

// A build that runs from bundles takes the bridge from its bundle, like every other layout.
TEST_F(SdkManagerTest, TheBridgeComesThroughTheAssetLoader) {
    // The same resource exists twice, and only the child's name tells the copies apart: BuiltIn in
    // the plain prefab, Bundled in the asset bundle.
    WriteResource("Guis/SdkConnect.prefab", "<Object name=\"Bridge\"><Object name=\"BuiltIn\"/></Object>");
    data_.Write("assetbundles/Resources/Guis/SdkConnect.prefab.bytes",
                engine::AssetBundle::Build({{"Resources/Guis/SdkConnect.prefab", "Guis/SdkConnect", engine::AssetKind::Prefab,
                                             "<Object name='Bridge'><Object name='Bundled'/></Object>"}}));
    data_.Write("assetbundles/Resource.bytes",
                "<I><Resources><F name='Resources/Guis/SdkConnect' type='prefab'/></Resources></I>");
    data_.Write("assetbundles/AssetInfo.bytes",
                "<A><Bundle name='Resources/Guis/SdkConnect.prefab' index='1' level='0' depency='' bundlesize='1'/></A>");
    auto& loader = Vantrel::Resource::ResourcesManager::Instance();
    loader.UsedAssetBundle = true;
    loader.Init();
    SdkManager::Instance().CreateSdkPrefab(SdkManager::EPlatform::ePlatform_IOS_91);
    engine::GameObject* bridge = engine::GameObject::Find("SdkConnect");
    ASSERT_NE(bridge, nullptr);
    EXPECT_NE(bridge->transform()->Find("Bundled"), nullptr);
    EXPECT_EQ(bridge->transform()->Find("BuiltIn"), nullptr);
    SdkManager::Instance().sdkType = SdkManager::EPlatform::ePlatform_None;
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "net/SdkManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

namespace {

class SdkManagerTest : public testkit::EngineFixture {};

TEST_F(SdkManagerTest, NoChannelRecordsNoneAndCreatesNoBridge) {
    WriteResource("Guis/SdkConnect.prefab", "<Object name=\"SdkConnect\"/>");
    testkit::LogCapture log;
    SdkManager::Instance().CreateSdkPrefab(SdkManager::EPlatform::ePlatform_None);
    EXPECT_TRUE(log.Contains("CreateSdkPrefab ePlatform_None"));
    EXPECT_EQ(static_cast<int>(SdkManager::Instance().GetPlatFrom()), 0);
    EXPECT_EQ(engine::GameObject::Find("SdkConnect"), nullptr);
}

TEST_F(SdkManagerTest, AChannelIsRecordedAndGetsOneBridge) {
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

}  // namespace

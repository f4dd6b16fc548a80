/*
 * Checks that settings survive a reload from disk by key and type, that a value of another type
 * reads as missing, and that a broken file gives way to a new one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Resources.h"
#include "engine/Settings.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

using engine::Settings;

TEST(Settings, ValuesPersistByKeyAndTypeInTheChosenFolder) {
    testkit::TempDir dir;
    Settings::SetDirectory(dir.str());
    EXPECT_FALSE(Settings::HasKey("SoundKey"));
    EXPECT_EQ(Settings::GetInt("SoundKey", 1), 1);
    Settings::SetInt("SoundKey", 0);
    Settings::SetFloat("Volume", 0.25f);
    Settings::SetString("Server", "东区 1");
    // A Set call must leave no temporary file behind once it has returned.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json.tmp"));

    Settings::SetDirectory(dir.str());  // reload from disk
    EXPECT_EQ(Settings::GetInt("SoundKey", 1), 0);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("Server"), "东区 1");
    EXPECT_EQ(Settings::GetInt("Server", 7), 7);  // wrong type reads as missing
    Settings::DeleteKey("Server");
    Settings::SetDirectory(dir.str());
    EXPECT_FALSE(Settings::HasKey("Server"));
}

TEST(Settings, AMalformedFileIsReplacedNotFatal) {
    testkit::TempDir dir;
    dir.Write("settings.json", "{not json");
    testkit::LogCapture log;
    Settings::SetDirectory(dir.str());
    EXPECT_TRUE(log.Contains("not a settings file"));
    EXPECT_FALSE(Settings::HasKey("x"));
    // The broken file read as empty, and this write must put a valid one in its place, which the
    // reload below confirms.
    Settings::SetInt("x", 3);
    Settings::SetDirectory(dir.str());
    EXPECT_EQ(Settings::GetInt("x"), 3);
}

#pragma once
// A temporary resource root holding the table files a test writes, with the config hub
// emptied before and after, and the previous resource root restored at the end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "config/ConfigReader.h"
#include "engine/Resources.h"
#include "testkit/LogCapture.h"

namespace configtest {

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        previousRoot_ = engine::Resources::Root();
        root_ = std::filesystem::temp_directory_path() /
                ("vantrel_config_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Config");
        engine::Resources::SetRoot(root_.string());
        ConfigReader::ClearAllTablesForTesting();
    }

    void TearDown() override {
        ConfigReader::ClearAllTablesForTesting();
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes resources/<path>.xml (path like "Config/MsgCfg") and indexes it.
    void Write(std::string_view path, std::string_view content) {
        std::filesystem::path file = root_ / (std::string(path) + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        engine::Resources::Rescan();
    }

    void Remove(std::string_view path) {
        std::filesystem::remove(root_ / (std::string(path) + ".xml"));
        engine::Resources::Rescan();
    }

    // A table document: <root>rows</root>.
    static std::string Table(std::string_view root, std::string_view rows) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(root) + ">\n" + std::string(rows) +
               "\n</" + std::string(root) + ">\n";
    }

    testkit::LogCapture log_;

private:
    std::filesystem::path root_;
    std::string previousRoot_;
};

}  // namespace configtest

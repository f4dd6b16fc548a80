// The start-up check of the content: the shipped tables all pass, and each table that is
// missing, does not read or holds no row is named once, with what is wrong and whether the
// game can go on without it.
#include "config/TableCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigAssets.h"
#include "config/ConfigReader.h"
#include "engine/Resources.h"
#include "testkit/LogCapture.h"

namespace configtest {
namespace {

using Vantrel::ConfigCheck::CheckTables;
using Vantrel::ConfigCheck::TableProblem;

// The shipped content, with some tables replaced (or taken away: none).
class TableCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("VANTREL_SOURCE_DIR");
        previousRoot_ = engine::Resources::Root();
        ASSERT_TRUE(engine::Resources::SetRoot(std::string(source ? source : ".") + "/resources"));
        ConfigReader::ClearAllTablesForTesting();
        ConfigAssets::SetSourceForTesting([this](std::string_view path, bool) -> std::optional<std::string> {
            if (auto it = replaced_.find(std::string(path)); it != replaced_.end()) return it->second;
            return engine::Resources::LoadText(path);
        });
    }
    void TearDown() override {
        ConfigAssets::SetSourceForTesting({});
        ConfigReader::ClearAllTablesForTesting();
        engine::Resources::SetRoot(previousRoot_);
    }

    std::map<std::string, std::optional<std::string>> replaced_;
    testkit::LogCapture log_;

private:
    std::string previousRoot_;
};

TEST_F(TableCheckTest, TheShippedContentPassesAndStaysRead) {
    const std::vector<TableProblem> problems = CheckTables();
    for (const TableProblem& p : problems) ADD_FAILURE() << Vantrel::ConfigCheck::Describe(p);
    // Read as the game reads them: the start-up read and the first uses find them filled.
    EXPECT_FALSE(ConfigReader::skillXmlInfoDict().empty());
    EXPECT_FALSE(ConfigReader::shopXmlInfoDict().empty());
    EXPECT_FALSE(ConfigReader::guideHelpXmlInfoDict().empty());
}

TEST_F(TableCheckTest, EachBadTableIsNamedOnceWithWhatIsWrong) {
    const struct Case {
        const char* path;
        std::optional<std::string> text;  // none: the table is missing
        const char* line;
        bool required;
    } cases[] = {
        {"Config/SkillCfg", std::nullopt, "table Config/SkillCfg is missing", true},
        {"Config/HeroCfg", "<herocfg><info>", "table Config/HeroCfg does not read: malformed XML", true},
        {"Config/SkillCfg_buff", "<SkillCfg_buff><info un32ID=\"12a\"/></SkillCfg_buff>",
         "table Config/SkillCfg_buff does not read: row un32ID=\"12a\"", true},
        {"Config/NPCCfg", "<NPCCfg/>", "table Config/NPCCfg holds no row", true},
        {"Config/MsgCfg", "<Messages><info id=\"1\"/></Messages>", "table Config/MsgCfg holds no row", true},
        {"Config/Animine", std::nullopt, "table Config/Animine is missing", true},
        {"Config/filter", std::nullopt, "table Config/filter is missing", true},
        {"Config/LoadingTips", std::nullopt, "table Config/LoadingTips is missing", false},
        {"Config/PreLoad", "<Wrong/>", "table Config/PreLoad does not read: its root element is <Wrong>, not <PreloadEffect>",
         false},
    };
    for (const Case& c : cases) {
        replaced_ = {{c.path, c.text}};
        ConfigReader::ClearAllTablesForTesting();
        const std::vector<TableProblem> problems = CheckTables();
        ASSERT_EQ(problems.size(), 1u) << c.path;
        EXPECT_EQ(problems[0].path, c.path);
        EXPECT_EQ(problems[0].required, c.required) << c.path;
        const std::string line = Vantrel::ConfigCheck::Describe(problems[0]);
        EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
        EXPECT_EQ(line.find(std::string(c.path) + ": "), std::string::npos) << "the table is named once: " << line;
    }
}

}  // namespace
}  // namespace configtest

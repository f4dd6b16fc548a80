// The score screen's experience on its own: gained experience turns into levels by the
// project's level table, up to the highest level a battle can reach.
#include <gtest/gtest.h>

#include <climits>

#include "config/AccountTables.h"
#include "config/ConfigReader.h"
#include "hud/ScoreWindow.h"
#include "testkit/GameUiFixture.h"

namespace {

using Vantrel::View::ScoreWindow;

class ScoreExperienceTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
    }
    static int Need(int level) {
        const LevelConfigInfo* row = ConfigReader::LevelXmlInfoDict().Find(level);
        return row ? static_cast<int>(row->LevelUpExp) : 0;
    }
};

TEST_F(ScoreExperienceTest, ExperienceClimbsLevelByLevelAndStopsAtTheHighestLevel) {
    ASSERT_GT(Need(3), 0);
    ASSERT_GT(Need(28), 0);
    long long upTo29 = 0;
    for (int lv = 1; lv < ScoreWindow::mMaxLv; ++lv) upTo29 += Need(lv);
    const struct {
        int level, exp;
        int goal, rest;
    } cases[] = {
        {3, Need(3) - 1, 3, Need(3) - 1},                  // one short of the next level
        {3, Need(3), 4, 0},                                // exactly one level
        {3, Need(3) + Need(4) + 7, 5, 7},                  // two levels and a rest
        {1, INT_MAX, 29, static_cast<int>(INT_MAX - upTo29)},  // the highest level keeps the rest
        {29, INT_MAX, 29, INT_MAX - Need(29)},             // one more round at most, still the highest
        {0, 500, 0, 500},                                  // a level the table lacks
    };
    for (const auto& c : cases) {
        int lv = c.level, exp = c.exp;
        ScoreWindow::GetUpExp(lv, exp);
        EXPECT_EQ(lv, c.goal) << c.level << " + " << c.exp;
        EXPECT_EQ(exp, c.rest) << c.level << " + " << c.exp;
    }
}

}  // namespace

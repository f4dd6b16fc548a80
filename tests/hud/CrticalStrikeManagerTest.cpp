#include <gtest/gtest.h>

#include <limits>

#include "engine/GameObject.h"
#include "hud/CrticalStrikeManager.h"
#include "testkit/EngineFixture.h"

namespace {

class CrticalStrikeManagerTest : public testkit::EngineFixture {};

TEST_F(CrticalStrikeManagerTest, ShowsTheSizeOfAnyServerNumberAndNothingForZero) {
    auto* numbers = engine::GameObject::Create("Numbers")->AddComponent<CrticalStrikeManager>();
    const struct {
        int blast;
        int shown;
    } cases[] = {{-250, 250}, {40, 40}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    for (const auto& c : cases) numbers->CreateCrticalStrike(c.blast, nullptr);
    numbers->CreateCrticalStrike(0, nullptr);
    ASSERT_EQ(numbers->shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(numbers->shown[i].count, cases[i].shown);
}

}  // namespace

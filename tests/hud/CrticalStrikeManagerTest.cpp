/*
 * Checks the floating strike numbers, which come from a fixed pool of five. Each test asks the
 * manager for numbers, reads the texts of the active pool entries through Shown, and steps the
 * clock to let them fade and free their places.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "hud/CrticalStrikeManager.h"
#include "testkit/GameUiFixture.h"

namespace {

class CrticalStrikeManagerTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        numbers = engine::GameObject::Create("Numbers")->AddComponent<CrticalStrikeManager>();
    }
    // The texts of the numbers on screen, in pool order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // A pool slot may be null or idle, so the label is read only for an entry that is
        // animating on an active object.
        for (const auto& n : numbers->CrticalStrikeList)
            if (n && n->isAni && n->gameObject()->activeSelf()) out.push_back(n->DigitNum->text());
        return out;
    }
    CrticalStrikeManager* numbers = nullptr;
};

TEST_F(CrticalStrikeManagerTest, ShowsTheSizeOfAnyServerNumberAndNothingForZero) {
    ASSERT_EQ(numbers->CrticalStrikeList.size(), 5u);
    // The sign is dropped, so -250 shows 250. The lowest int has no positive counterpart in an
    // int, so it shows 2147483647, and 0 takes no entry.
    for (int blast : {-250, 40, std::numeric_limits<int>::min(), 0}) numbers->CreateCrticalStrike(blast, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"250!", "40!", "2147483647!"}));
}

TEST_F(CrticalStrikeManagerTest, FiveNumbersAtMostAndEachFadesAfterItsStay) {
    // The sixth request finds the pool full and is dropped: 600 never appears, and no earlier
    // number is replaced.
    for (int i = 1; i <= 6; ++i) numbers->CreateCrticalStrike(i * 100, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"100!", "200!", "300!", "400!", "500!"}));
    StepFor(1.0);
    EXPECT_EQ(numbers->showing(), 5);
    // 1.0 s and 0.6 s make 1.6 s, just past the 1.54 s a number lives.
    StepFor(0.6);  // 0.34 s of stay and 1.2 s of fading
    EXPECT_EQ(numbers->showing(), 0);
    numbers->CreateCrticalStrike(7, nullptr);
    EXPECT_EQ(Shown(), std::vector<std::string>{"7!"});
}

}  // namespace

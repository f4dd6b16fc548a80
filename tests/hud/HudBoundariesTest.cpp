// What a player reads off the HUD at the values where its rules turn: the revival countdown
// as it passes from two digits to one, the absorb cost on a locked unit of either side, and
// the cool-down cover from its first frame to its last.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "battle/Ientity.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "hud/CdCountDown.h"
#include "hud/DeathCtrl.h"
#include "hud/DeathWindow.h"
#include "hud/XueTiaoUI.h"
#include "testkit/GameUiFixture.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

namespace {

using engine::ui::UiDriver;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::Ientity;
using Vantrel::GameEntity::Iselfplayer;
using Vantrel::GameEntity::PlayerManager;

class DeathCountdownTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        players_ = std::make_unique<PlayerManager>();
        Vantrel::View::WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
    }
    void TearDown() override {
        Vantrel::View::WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_Play);
        players_.reset();
        PlayerManager::Instance = nullptr;
        GameUiFixture::TearDown();
    }
    // The digits as a player reads them: the shown sprites, hundreds to units.
    static std::string Digits() {
        std::string s;
        for (const char* d : {"Minute3", "Minute2", "Minute1"}) {
            const std::string path = std::string("DeathInterface(Clone)/ResurrectionTime/") + d;
            if (!UiDriver::IsShown(path)) continue;
            s += UiDriver::Find(path)->GetComponent<engine::ui::Sprite>()->spriteName();
        }
        return s;
    }
    std::unique_ptr<PlayerManager> players_;
};

TEST_F(DeathCountdownTest, TheTensDigitShowsDownToTenAndGoesAtNine) {
    auto& death = Vantrel::Ctrl::DeathCtrl::Instance();
    death.SetTime(0, 12, 150, 1, false);
    death.Enter();
    auto* w = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::DeathWindow>(EWindowType::EMT_DeathWindow);
    ASSERT_TRUE(w && w->IsVisible());
    const struct {
        int elapsed;
        const char* shown;
    } cases[] = {{0, "12"}, {1, "11"}, {2, "10"}, {3, "9"}, {11, "1"}};
    for (const auto& c : cases) {
        // The countdown runs on the wall clock from the moment the window was built.
        w->StratTime = std::chrono::system_clock::now() - std::chrono::seconds(c.elapsed);
        w->Update(0);
        EXPECT_EQ(Digits(), c.shown) << c.elapsed << " s after the death";
    }
    ASSERT_TRUE(w->IsVisible());
    w->StratTime = std::chrono::system_clock::now() - std::chrono::seconds(12);
    w->Update(0);
    EXPECT_FALSE(w->IsVisible());
}

// A plate with its cost label, as the soldier and monster layouts carry it.
class AbsorbCostTest : public testkit::GameUiFixture {
protected:
    static constexpr int kSoldier = 21001;
    static constexpr int kFixed = 21002;  // cannot be absorbed

    void SetUp() override {
        GameUiFixture::SetUp();
        auto row = [](int id, const char* cost, int canControl) {
            return "<info un32ID=\"" + std::to_string(id) + "\"><szNOStr>Unit" + std::to_string(id) +
                   "</szNOStr><n32ConsumeCP>" + cost + "</n32ConsumeCP><bIfCanControl>" + std::to_string(canControl) +
                   "</bIfCanControl></info>";
        };
        WriteResource("Config/NPCCfg.xml", "<NPCCfg>" + row(kSoldier, "15.7", 1) + row(kFixed, "40", 0) + "</NPCCfg>");
        ConfigReader::ClearAllTablesForTesting();
        players_ = std::make_unique<PlayerManager>();
        PlayerManager::Instance->LocalPlayer = std::make_shared<Iselfplayer>(1, EntityCampType::CampTypeA);
    }
    void TearDown() override {
        PlayerManager::Instance->LocalPlayer.reset();
        players_.reset();
        PlayerManager::Instance = nullptr;
        GameUiFixture::TearDown();
    }
    template <typename Plate>
    Plate* MakePlate() {
        engine::GameObject* go = engine::GameObject::Create("Plate");
        engine::GameObject* cp = engine::GameObject::Create("CP");
        cp->transform()->SetParent(go->transform(), false);
        cp->AddComponent<engine::ui::Label>();
        return go->AddComponent<Plate>();
    }
    std::unique_ptr<PlayerManager> players_;
};

TEST_F(AbsorbCostTest, ALockedEnemySoldierCostsTwiceWhatAnOwnOneOrAMonsterCosts) {
    const struct {
        EntityType type;
        EntityCampType camp;
        int npc;
        const char* label;
    } cases[] = {
        {EntityType::Soldier, EntityCampType::CampTypeB, kSoldier, "CP 30"},
        {EntityType::Soldier, EntityCampType::CampTypeA, kSoldier, "CP 15"},
        {EntityType::AltarSoldier, EntityCampType::CampTypeB, kSoldier, "CP 30"},
        {EntityType::AltarSoldier, EntityCampType::CampTypeA, kSoldier, "CP 15"},
        {EntityType::Monster, EntityCampType::CampTypeBad, kSoldier, "CP 15"},
        {EntityType::Soldier, EntityCampType::CampTypeB, kFixed, ""},  // not absorbable: no cost
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " camp " + std::to_string(static_cast<int>(c.camp)));
        auto unit = std::make_shared<Ientity>(50, c.camp);
        unit->entityType = c.type;
        unit->NpcGUIDType = c.npc;
        XueTiaoUI* plate = c.type == EntityType::Monster ? static_cast<XueTiaoUI*>(MakePlate<XueTiaoMonster>())
                                                          : MakePlate<XueTiaoSoldier>();
        plate->Init(unit);
        plate->ResetXueTiaoValue();
        plate->IsXueTiaoCpVib(true);
        EXPECT_TRUE(plate->costShown());
        EXPECT_EQ(plate->labelCost->text(), c.label);
        // Unlocked, the label goes; the plate's own info shows the table's cost, undoubled.
        plate->IsXueTiaoCpVib(false);
        EXPECT_FALSE(plate->costShown());
        plate->SetXueTiaoInfo();
        EXPECT_EQ(plate->costShown(), c.npc == kSoldier);
        if (c.npc == kSoldier) {
            EXPECT_EQ(plate->labelCost->text(), "CP 15");
        }
    }
}

class CoolDownCoverTest : public testkit::GameUiFixture {};

TEST_F(CoolDownCoverTest, TheCoverStartsAtTheShareLeftAndEmptiesOnTheLastFrame) {
    WriteResource("Guis/CdButton.prefab",
                  "<Object name=\"CdButton\" layer=\"5\"><Component type=\"CdCountDown\" cdSlider=\"Cover\"/>"
                  "<Object name=\"Cover\" active=\"0\"><Component type=\"Sprite\" spriteType=\"Filled\" fillAmount=\"1\"/>"
                  "</Object></Object>");
    engine::GameObject* button = LoadUiResource::AddChildObject(UiCamera(), "Guis/CdButton");
    ASSERT_TRUE(button);
    auto* cd = button->GetComponent<CdCountDown>();
    ASSERT_TRUE(cd && cd->cover());
    engine::GameObject* cover = cd->cover()->gameObject();
    engine::ui::Sprite* sprite = cd->cover();
    int ended = 0;
    cd->CdCountDownEvent += [&](CdCountDown*) { ++ended; };
    ASSERT_FALSE(cover->activeSelf());

    // 10 s in all, 4 s of it left. Steps of binary fractions keep the clock exact, so the
    // last frame lands on 4 s itself.
    cd->StartCdCountDown(10, 4);
    EXPECT_TRUE(cover->activeSelf());
    Step(0.5);
    EXPECT_NEAR(sprite->fillAmount(), 0.35f, 1e-4f);
    cd->StartCdCountDown(10, 9);  // a second notice while counting is ignored
    Step(1.5);
    EXPECT_NEAR(sprite->fillAmount(), 0.2f, 1e-4f);
    Step(1.75);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_NEAR(sprite->fillAmount(), 0.025f, 1e-4f);
    EXPECT_EQ(ended, 0);
    Step(0.25);  // 4 s: the cover goes and the end is told once
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(cd->running());
    EXPECT_EQ(ended, 1);
    Step(0.25);
    EXPECT_EQ(ended, 1);
}

}  // namespace

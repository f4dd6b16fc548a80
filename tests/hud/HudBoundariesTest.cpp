// What a player reads off the HUD at the values where its rules turn: the revival countdown
// as it passes from two digits to one and the buy-back by what is left, the absorb cost on a
// locked unit of either side, the plate colours for each kind of viewer, and the cool-down
// cover from its first frame to its last.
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
#include "hud/XueTiaoManager.h"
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

// Runs the real death window in the play scene. The PlayerManager is created before the scene
// change and destroyed after the change back, so the windows have it for as long as they are in
// play.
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
        // A hidden sprite adds nothing, so the result has no leading zeros or blanks. With 12 s to
        // go Minute3 is hidden, Minute2 gives "1" and Minute1 gives "2", which reads "12".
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
    // Twelve seconds of countdown, a price of 150 and one buy-back left. The values go in before
    // Enter, since the window is built from them.
    death.SetTime(0, 12, 150, 1, false);
    death.Enter();
    auto* w = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::DeathWindow>(EWindowType::EMT_DeathWindow);
    ASSERT_TRUE(w && w->IsVisible());
    const struct {
        int elapsed;
        const char* shown;
    } cases[] = {{0, "12"}, {1, "11"}, {2, "10"}, {3, "9"}, {11, "1"}};
    // Moving the start into the past replaces real waiting: with 3 s elapsed, 12 - 3 leaves 9 and
    // the tens sprite must be gone, not show a 0. The frame time passed to Update is 0, so only
    // the moved start can change the digits.
    for (const auto& c : cases) {
        // The countdown runs on the wall clock from the moment the window was built.
        w->StratTime = std::chrono::system_clock::now() - std::chrono::seconds(c.elapsed);
        w->Update(0);
        EXPECT_EQ(Digits(), c.shown) << c.elapsed << " s after the death";
    }
    // Still open at 11 s elapsed, so the closing checked below is due to the twelfth second alone.
    ASSERT_TRUE(w->IsVisible());
    w->StratTime = std::chrono::system_clock::now() - std::chrono::seconds(12);
    w->Update(0);
    EXPECT_FALSE(w->IsVisible());
}

// Two independent rules share one button: the number left decides whether it takes touches, and
// the price decides whether the gold row shows. The middle case has none left but still shows its
// 150 gold, so neither rule can stand in for the other.
TEST_F(DeathCountdownTest, TheBuyBackTakesTouchesWhileOneIsLeftAndItsPriceShowsUnlessFree) {
    const std::string btn = "DeathInterface(Clone)/RecoveryBtn/";
    const struct {
        int left;
        std::int64_t price;
        bool touchable, priceShown;
        float labelX;  // the remaining label moves right into the empty price row
    } cases[] = {{1, 150, true, true, 70}, {0, 150, false, true, 70}, {1, 0, true, false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " left at " + std::to_string(c.price) + " gold");
        auto& death = Vantrel::Ctrl::DeathCtrl::Instance();
        death.SetTime(0, 12, c.price, c.left, false);
        death.Enter();
        engine::Vector2 at;
        // The point itself is not used; ok tells whether a touch could reach the button, which is
        // a stricter question than whether it is shown.
        EXPECT_EQ(UiDriver::ScreenPointOf(btn + "Button", at).ok, c.touchable);
        EXPECT_EQ(UiDriver::IsShown(btn + "Gold"), c.priceShown);
        ASSERT_TRUE(UiDriver::Find(btn + "Remain_Label"));
        EXPECT_FLOAT_EQ(UiDriver::Find(btn + "Remain_Label")->transform()->localPosition().x, c.labelX);
        // Each case needs a newly built window. The step after Exit lets the old objects go, and
        // the check that the button is gone ensures the next round does not read this one's
        // labels.
        death.Exit();
        Step();
        EXPECT_EQ(UiDriver::Find(btn + "Button"), nullptr);
    }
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
        // The cost of 15.7 is chosen to show the order of rounding: it is cut to 15 and then
        // doubled to 30. Doubling first would give 31.4 and a label of 31.
        WriteResource("Config/NPCCfg.xml", "<NPCCfg>" + row(kSoldier, "15.7", 1) + row(kFixed, "40", 0) + "</NPCCfg>");
        // Dropped after the file is written, so the next lookup reads these two rows instead of a
        // table loaded earlier.
        ConfigReader::ClearAllTablesForTesting();
        players_ = std::make_unique<PlayerManager>();
        // The local player is on side A, which makes CampTypeB the enemy in the cases below.
        // Constructing the manager on the line above is what makes Instance usable here.
        PlayerManager::Instance->LocalPlayer = std::make_shared<Iselfplayer>(1, EntityCampType::CampTypeA);
    }
    void TearDown() override {
        // Goes through Instance, so it must come before the manager is destroyed and the pointer
        // nulled.
        PlayerManager::Instance->LocalPlayer.reset();
        players_.reset();
        PlayerManager::Instance = nullptr;
        GameUiFixture::TearDown();
    }
    template <typename Plate>
    Plate* MakePlate() {
        // The label child is attached before the plate component is added, so a plate that looks
        // for its cost label as it wakes finds it.
        engine::GameObject* go = engine::GameObject::Create("Plate");
        engine::GameObject* cp = engine::GameObject::Create("CP");
        cp->transform()->SetParent(go->transform(), false);
        cp->AddComponent<engine::ui::Label>();
        return go->AddComponent<Plate>();
    }
    std::unique_ptr<PlayerManager> players_;
};

// The doubling depends on both type and side: soldiers and altar soldiers of camp B cost 30, those
// of camp A cost 15, and a monster costs 15 although its camp is not the player's.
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
        // The cast gives both branches of the conditional the common base type; two different
        // plate pointers would not convert to each other.
        XueTiaoUI* plate = c.type == EntityType::Monster ? static_cast<XueTiaoUI*>(MakePlate<XueTiaoMonster>())
                                                          : MakePlate<XueTiaoSoldier>();
        // Init ties the plate to its unit, and the calls after it rely on that unit for the type,
        // side and table row.
        plate->Init(unit);
        plate->ResetXueTiaoValue();
        plate->IsXueTiaoCpVib(true);
        // Holds for the fixed unit as well: locking it shows the label, only with an empty text.
        EXPECT_TRUE(plate->costShown());
        EXPECT_EQ(plate->labelCost->text(), c.label);
        // Unlocked, the label goes; the plate's own info shows the table's cost, undoubled.
        plate->IsXueTiaoCpVib(false);
        EXPECT_FALSE(plate->costShown());
        // Here the two kinds of unit part: the soldier's cost comes back as 15 even for an enemy,
        // while the fixed unit's label stays hidden.
        plate->SetXueTiaoInfo();
        EXPECT_EQ(plate->costShown(), c.npc == kSoldier);
        if (c.npc == kSoldier) {
            EXPECT_EQ(plate->labelCost->text(), "CP 15");
        }
    }
}

// Which plate a unit wears: green for its viewer's side, red for the other, as the viewer is
// a player with a hero, a player whose hero has no model yet, or a spectator.
class PlateColourTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        players_ = std::make_unique<PlayerManager>();
        manager_ = engine::GameObject::Create("Plates")->AddComponent<XueTiaoManager>();
    }
    void TearDown() override {
        PlayerManager::Instance->LocalPlayer.reset();
        PlayerManager::Instance->LocalAccount.reset();
        players_.reset();
        PlayerManager::Instance = nullptr;
        GameUiFixture::TearDown();
    }
    // Only the choice of prefab is under test, so the unit can live on the stack: a path is asked
    // for and no plate is created.
    std::string PathOf(EntityType type, EntityCampType camp, int npc = 0) const {
        Ientity unit(60, camp);
        unit.entityType = type;
        unit.NpcGUIDType = npc;
        return manager_->GetXueTiaoPrefabPath(unit);
    }
    std::unique_ptr<PlayerManager> players_;
    XueTiaoManager* manager_ = nullptr;
};

TEST_F(PlateColourTest, FriendsAreGreenAndFoesRedForAPlayerItsSeatOrASpectatorsCamp) {
    using C = EntityCampType;
    using T = EntityType;
    // The ways the viewer's side can be found: from the camp of a hero that has a model, from the
    // seat when there is none, or from the account when it is a spectator.
    enum class Viewer { HeroOfCampB, NoModelSeat2, NoModelSeat1, SpectatorOfCampA };
    const struct {
        Viewer viewer;
        T type;
        C camp;
        const char* path;
    } cases[] = {
        {Viewer::HeroOfCampB, T::Soldier, C::CampTypeB, "SoldierLifePlateGreen"},
        {Viewer::HeroOfCampB, T::Soldier, C::CampTypeA, "SoldierLifePlateRed"},
        {Viewer::HeroOfCampB, T::Player, C::CampTypeB, "HeroLifePlateGreen"},
        {Viewer::HeroOfCampB, T::Building, C::CampTypeA, "TowerLifePlateRed"},
        {Viewer::HeroOfCampB, T::AltarSoldier, C::CampTypeBad, "SoldierLifePlateRed"},
        {Viewer::HeroOfCampB, T::Monster, C::CampTypeB, "CreepsLifePlate"},
        {Viewer::NoModelSeat2, T::Soldier, C::CampTypeB, "SoldierLifePlateGreen"},
        {Viewer::NoModelSeat2, T::Soldier, C::CampTypeA, "SoldierLifePlateRed"},
        {Viewer::NoModelSeat1, T::Player, C::CampTypeA, "HeroLifePlateGreen"},
        {Viewer::NoModelSeat1, T::Player, C::CampTypeB, "HeroLifePlateRed"},
        {Viewer::SpectatorOfCampA, T::Player, C::CampTypeA, "HeroLifePlateGreen"},
        {Viewer::SpectatorOfCampA, T::Player, C::CampTypeB, "HeroLifePlateRed"},
        {Viewer::SpectatorOfCampA, T::Soldier, C::CampTypeC, "SoldierLifePlateRed"},  // seat 7's parity, not its camp
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("viewer " + std::to_string(static_cast<int>(c.viewer)) + ", unit of camp " +
                     std::to_string(static_cast<int>(c.camp)));
        auto& pm = *PlayerManager::Instance;
        // Clears the hero of the case before. Without this, NoModelSeat1, which sets no hero of
        // its own, would still be judged by an earlier one.
        pm.LocalPlayer.reset();
        auto account = std::make_shared<Vantrel::GameEntity::Iplayer>(1, C::CampTypeA);
        pm.LocalAccount = account;
        switch (c.viewer) {
            case Viewer::HeroOfCampB: {
                auto hero = std::make_shared<Iselfplayer>(1, C::CampTypeB);
                hero->EntityCamp = C::CampTypeB;
                // Having a model object is what lets the hero's own camp count. The account is in
                // camp A and seat 1, both pointing to the other side, so green for camp B can come
                // only from the hero.
                hero->realObject = engine::GameObject::Create("Model");
                pm.LocalPlayer = hero;
                account->GameUserSeat = 1;  // the hero's model decides, not the seat
                break;
            }
            case Viewer::NoModelSeat2:
                // This hero is in camp A but has no model, and camp B is still expected green:
                // seat 2 decides, not the hero's camp.
                pm.LocalPlayer = std::make_shared<Iselfplayer>(1, C::CampTypeA);
                account->GameUserSeat = 2;
                break;
            // LocalPlayer stays null here, so this also covers a viewer without any hero; seat 1
            // puts it on the side of camp A.
            case Viewer::NoModelSeat1: account->GameUserSeat = 1; break;
            case Viewer::SpectatorOfCampA:
                // ObType is what makes the account a spectator; as with seat 1, there is no local
                // hero to ask.
                account->GameUserSeat = 7;
                account->EntityCamp = C::CampTypeA;
                account->ObType = GameDefine::ObPlayerOrPlayer::PlayerObType;
                break;
        }
        EXPECT_EQ(PathOf(c.type, c.camp), std::string("Guis/Play/") + c.path);
    }
}

class CoolDownCoverTest : public testkit::GameUiFixture {};

TEST_F(CoolDownCoverTest, TheCoverStartsAtTheShareLeftAndEmptiesOnTheLastFrame) {
    // The cover starts inactive and completely filled, so both the activation and the first fill
    // value seen later must come from the countdown. The cdSlider attribute names the child the
    // component drives.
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
    // Counts the calls instead of noting that one came, so an end told twice would show. The
    // counter is a local captured by reference, which is fine as the stepping happens inside this
    // test.
    cd->CdCountDownEvent += [&](CdCountDown*) { ++ended; };
    ASSERT_FALSE(cover->activeSelf());

    // 10 s in all, 4 s of it left. Steps of binary fractions keep the clock exact, so the
    // last frame lands on 4 s itself.
    cd->StartCdCountDown(10, 4);
    EXPECT_TRUE(cover->activeSelf());
    Step(0.5);
    // The fill is the time left over the full cool-down, not over the 4 s it started with: (4 -
    // 0.5) / 10 = 0.35.
    EXPECT_NEAR(sprite->fillAmount(), 0.35f, 1e-4f);
    cd->StartCdCountDown(10, 9);  // a second notice while counting is ignored
    Step(1.5);
    // 2 s have passed, so 2 / 10 = 0.2. Had the second notice been taken, 7.5 s would be left and
    // the fill would be 0.75.
    EXPECT_NEAR(sprite->fillAmount(), 0.2f, 1e-4f);
    Step(1.75);
    EXPECT_TRUE(cover->activeSelf());
    // At 3.75 s there is 0.25 / 10 = 0.025 left, and the cover has to stay on for this sliver.
    EXPECT_NEAR(sprite->fillAmount(), 0.025f, 1e-4f);
    EXPECT_EQ(ended, 0);
    Step(0.25);  // 4 s: the cover goes and the end is told once
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(cd->running());
    EXPECT_EQ(ended, 1);
    // One more frame after the end shows that a stopped countdown does not raise the event again.
    Step(0.25);
    EXPECT_EQ(ended, 1);
}

}  // namespace

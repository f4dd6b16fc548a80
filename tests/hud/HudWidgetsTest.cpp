// The battle HUD's windows and widgets on their own: the project's layouts and tables, a
// local hero made by hand, the windows shown through their events.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "battle/EntityManager.h"
#include "battle/Iselfplayer.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "core/EventCenter.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "hud/DeathCtrl.h"
#include "hud/DeathWindow.h"
#include "hud/GamePlayWindow.h"
#include "hud/HudText.h"
#include "hud/MiniMapWindow.h"
#include "hud/SkillWindow.h"
#include "hud/UIMiniMapElement.h"
#include "hud/UIMoneyEffect.h"
#include "core/LoadUiResource.h"
#include "engine/ui/Label.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

namespace {

using engine::ui::UiDriver;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::Iselfplayer;
using Vantrel::GameEntity::PlayerManager;
using Vantrel::View::GamePlayWindow;

// A tag such as [mag,0.5] turns into the hero's attack times the factor, signed and wrapped in
// colour marks: 200 * 0.5 gives +100. Text that is not a whole tag with a known key and a factor
// comes back as it was: [mag], [x,2] and an unclosed [mag,1 stay.
TEST(HudTextTest, AttackScaledPartsOfSkillTexts) {
    Vantrel::GameEntity::Ientity hero(1, EntityCampType::CampTypeA);
    // The two attacks differ, so a factor applied to the wrong one shows: 1.5 of PhyAtk is 75,
    // while 1.5 of MagAtk would be 300.
    hero.MagAtk = 200;
    hero.PhyAtk = 50;
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Deals [mag,0.5] damage.", "Deals [00FF00]+100[-] damage."},
        {"Heals [mag,-0.5].", "Heals [00FF00]-100[-]."},
        {"Hits [phy,1.5] and [phy,0].", "Hits [00FF00]+75[-] and [00FF00]+0[-]."},
        {"A plain [mag] part and [x,2].", "A plain [mag] part and [x,2]."},
        {"Nothing to scale [1,2].", "Nothing to scale [1,2]."},
        {"Unclosed [mag,1", "Unclosed [mag,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Vantrel::Hud::DestribeWithAttribue(c.text, hero), c.shown) << c.text;
}

// Fractions are cut off, not rounded, so 599.9 reads 599. Values beyond int's range stop at its
// ends and NaN becomes 0; a plain cast of such floats to int is undefined behaviour in C++.
TEST(HudTextTest, ServerNumbersBecomeWholeNumbersInsideIntsRange) {
    std::string s;
    Vantrel::Hud::FormatRatio(s, 599.9f, 600);
    EXPECT_EQ(s, "599/600");
    Vantrel::Hud::FormatRatio(s, 3e30f, -3e30f);
    EXPECT_EQ(s, "2147483647/-2147483648");
    EXPECT_EQ(Vantrel::Hud::WholeNumber(std::nan("")), 0);
}

TEST(HudPingTest, GreenBelow150YellowBelow300RedAbove) {
    using P = GamePlayWindow::PingEnum;
    // The bounds belong to the slower colour: 150 is already yellow and 300 already red. Green
    // starts at 0, so a negative ping falls to yellow.
    const struct {
        float ms;
        P tag;
    } cases[] = {{0, P::GreenTag}, {149.9f, P::GreenTag}, {150, P::YellowTag}, {299, P::YellowTag}, {300, P::RedTag}, {-5, P::YellowTag}};
    for (const auto& c : cases) EXPECT_EQ(GamePlayWindow::PingTag(c.ms), c.tag) << c.ms;
}

// A test calls EnterBattle itself, after writing the tables and spawning the units that the
// windows should find when they are shown.
class HudWindowsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        // The base set-up goes first: the project's resources and the resources_ folder used below
        // belong to it.
        GameUiFixture::SetUp();
        UseProjectResources();
        engine::Resources::AddOverlay(resources_.str());
        players_ = std::make_unique<PlayerManager>();
        // The minimap's expected points hold for this map; TearDown sets the id back to 0 so that
        // it does not reach the next test.
        Vantrel::Model::GameUserModel::Instance().GameMapID = 1001;
    }
    // Undone from the inside out: the hero goes first, then the windows leave the play scene while
    // the player manager is still alive, and only then is the manager destroyed. The static
    // Instance is nulled by hand so that it cannot dangle.
    void TearDown() override {
        if (PlayerManager::Instance) PlayerManager::Instance->LocalPlayer.reset();
        Vantrel::View::WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_Play);
        players_.reset();
        PlayerManager::Instance = nullptr;
        Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
        engine::Resources::ClearOverlays();
        GameUiFixture::TearDown();
    }
    // The battle windows initialised and shown, with a local hero of `heroType`.
    void EnterBattle(std::int32_t heroType) {
        auto hero = std::make_shared<Iselfplayer>(1, EntityCampType::CampTypeA);
        hero->ObjTypeID = static_cast<std::uint32_t>(heroType);
        hero->NpcGUIDType = heroType;
        hero->EntityCamp = EntityCampType::CampTypeA;
        // The skills are filled in before the hero becomes LocalPlayer, so whoever reads him from
        // there finds a complete dictionary.
        hero->InitSkillDic(hero->SkillIdDic);
        PlayerManager::Instance->LocalPlayer = hero;
        // The counterpart of TearDown's call: from Login to Play here, from Play to Login there.
        Vantrel::View::WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
        // The hero is there before the HUD: the bar takes its skills when it is shown.
        EventCenter::Broadcast(EGameEvent::eGameEvent_GamePlayEnter);
        Step();
    }
    static std::string Icon(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    std::unique_ptr<PlayerManager> players_;
};

TEST_F(HudWindowsTest, ASkillWithoutATableRowShowsAnEmptyButtonThatATapSurvives) {
    // A hero whose second skill has no row in the skill table.
    WriteResource("Config/HeroCfg.xml",
                  "<herocfg><info un32ID=\"Mage\"><szNOStr>10002</szNOStr><XuetiaoHeight>3</XuetiaoHeight>"
                  "<un32SkillType1>100201</un32SkillType1><un32SkillType2>999999</un32SkillType2>"
                  "<un32SkillType3>100203</un32SkillType3><un32SkillType4>100204</un32SkillType4>"
                  "<un32SkillTypeP>100210</un32SkillTypeP></info></herocfg>");
    // Capturing starts before EnterBattle because the message about the missing row is logged
    // while the battle windows come up.
    testkit::LogCapture log;
    EnterBattle(10002);
    ASSERT_TRUE(UiDriver::IsShown("SkillWindow(Clone)"));
    EXPECT_EQ(Icon("SkillWindow(Clone)/Adjust/Button_0/CutBar_0"), "Mage_attack");
    EXPECT_EQ(Icon("SkillWindow(Clone)/Adjust/Button_1/CutBar_1"), "");
    EXPECT_EQ(log.Count("no skill row 999999"), 1);
    // The tap goes to the button without a skill; the frame after it gives the click's effects
    // time to show before the button is looked up again.
    EXPECT_TRUE(UiDriver::Click("SkillWindow(Clone)/Adjust/Button_1").ok);
    Step();
    EXPECT_TRUE(UiDriver::IsShown("SkillWindow(Clone)/Adjust/Button_1"));
}

TEST_F(HudWindowsTest, AHeldSkillsTooltipClosesWhenTheFingerOrTheMouseButtonLifts) {
    EnterBattle(10002);
    // The platform is global state. A destructor puts it back because a failed ASSERT returns from
    // the middle of the loop.
    struct PlatformBack {
        engine::RuntimePlatform saved = engine::Application::platform();
        ~PlatformBack() { engine::Application::setPlatform(saved); }
    } restore;
    // Steps the engine and then updates the windows by hand, 50 ms at a time. The count is rounded
    // up, so even frames(0.05) runs one whole frame.
    auto frames = [this](double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Step(0.05);
            Vantrel::View::WindowManager::Instance().Update(0.05f);
        }
    };
    enum Lift { TouchEnded, TouchCancelled, MouseUp };
    // Puts a press in, lets one frame see it, then puts its release in. Without the frame between
    // them the press and the release would fall into the same frame. The release itself is seen in
    // the frames that the caller runs next.
    auto lift = [&](Lift how) {
        // Somewhere away from every widget: only the input's state can close the tooltip.
        const engine::Vector2 away{5, 5};
        if (how == MouseUp) {
            engine::Input::InjectMouseDown(0, away);
            frames(0.05);
            engine::Input::InjectMouseUp(0, away);
            return;
        }
        engine::Touch t;
        t.fingerId = 0;
        t.position = away;
        engine::Input::InjectTouch(t);
        frames(0.05);
        // The same finger id is sent again, now with its last phase, so this continues the touch
        // above and does not start a second one.
        t.phase = how == TouchEnded ? engine::TouchPhase::Ended : engine::TouchPhase::Canceled;
        engine::Input::InjectTouch(t);
    };
    using P = engine::RuntimePlatform;
    // The platform decides which input counts: on Android and iPhone a touch that ends closes the
    // tooltip and a mouse button does not, while on Linux it is the other way round.
    const struct {
        P platform;
        Lift how;
        bool closes;
    } cases[] = {{P::Android, TouchEnded, true},    {P::Android, TouchCancelled, true}, {P::IPhonePlayer, TouchEnded, true},
                 {P::Android, MouseUp, false},      {P::LinuxPlayer, MouseUp, true},    {P::LinuxPlayer, TouchEnded, false}};
    const std::string button = "SkillWindow(Clone)/Adjust/Button_1";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.platform)) + " lift " + std::to_string(c.how));
        engine::Application::setPlatform(c.platform);
        // The button stays pressed through the whole case, so the lift injected below is a
        // separate input and not this button's release.
        ASSERT_TRUE(UiDriver::Press(button, true).ok);
        // Held long enough for the tooltip to open; the next check stops the test if it did not,
        // since closing would then prove nothing.
        frames(1.3);
        ASSERT_TRUE(UiDriver::IsShown("SkillInfoPanel(Clone)"));
        lift(c.how);
        frames(0.1);
        EXPECT_EQ(UiDriver::IsShown("SkillInfoPanel(Clone)"), !c.closes);
        // The button's own release closes it in any case.
        ASSERT_TRUE(UiDriver::Press(button, false).ok);
        // Every case ends with the tooltip closed, which is also the state the next one starts
        // from.
        frames(0.1);
        EXPECT_FALSE(UiDriver::IsShown("SkillInfoPanel(Clone)"));
    }
}

TEST_F(HudWindowsTest, CountdownDigitsShowWhatFitsAndTheirLargestNumberBeyondIt) {
    EnterBattle(10002);
    auto frames = [this](double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Step(0.05);
            Vantrel::View::WindowManager::Instance().Update(0.05f);
        }
    };
    // The digit sprites are named after their digits, so joining the names of tens and units gives
    // the number on screen: 5 reads "0" + "5".
    auto sprite = [](const std::string& path) { return Icon(path); };
    const std::string countdown = "Countdown(Clone)/";
    const struct {
        std::int64_t seconds;
        const char* shown;  // tens then units
    } battle[] = {{5, "05"}, {99, "99"}, {100, "99"}, {120, "99"}};
    for (const auto& c : battle) {
        EventCenter::Broadcast<std::int64_t>(EGameEvent::eGameEvent_BattleTimeDownEnter, c.seconds);
        EXPECT_EQ(sprite(countdown + "Minute") + sprite(countdown + "Second"), c.shown) << c.seconds;
    }
    // Counting down from 101: 99 until the count fits, then every second one less.
    EventCenter::Broadcast<std::int64_t>(EGameEvent::eGameEvent_BattleTimeDownEnter, std::int64_t{101});
    frames(2.2);  // two ticks, each a little over a second of frames
    // Only the display is capped, not the count: 101 has come down to 99 here. A count cut to 99
    // at the start would already read 97.
    EXPECT_EQ(sprite(countdown + "Minute") + sprite(countdown + "Second"), "99");
    frames(1.1);
    EXPECT_EQ(sprite(countdown + "Minute") + sprite(countdown + "Second"), "98");

    // The death window's three digits, the higher ones shown only when the wait needs them.
    Vantrel::Ctrl::DeathCtrl::Instance().Enter();
    auto* death = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::DeathWindow>(EWindowType::EMT_DeathWindow);
    ASSERT_TRUE(death && death->IsVisible());
    const std::string digits = "DeathInterface(Clone)/ResurrectionTime/";
    const struct {
        int seconds;
        const char* shown;  // the digits shown, highest first
    } waits[] = {{7, "7"}, {75, "75"}, {120, "120"}, {999, "999"}, {1234, "999"}, {2147483647, "999"}};
    for (const auto& c : waits) {
        death->ShowDigits(c.seconds);
        std::string shown;
        // Minute3 holds the hundreds and Minute1 the units. Hidden digits are left out, so 7 must
        // give "7" and not "007", and 1234 must give "999".
        for (const char* d : {"Minute3", "Minute2", "Minute1"})
            if (UiDriver::IsShown(digits + d)) shown += sprite(digits + d);
        EXPECT_EQ(shown, c.shown) << c.seconds;
    }
}

TEST_F(HudWindowsTest, TheMinimapHoldsIconsInsideTheMapAndTurnsForTheOtherSide) {
    EnterBattle(10002);
    auto* map = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::MiniMapWindow>(EWindowType::EWT_MiniMapWindow);
    ASSERT_TRUE(map && map->IsVisible());
    // Map 1001's picture spans 160 x 160 world units from the origin.
    const struct {
        // World x and z become the icon's x and y; the height of 60 plays no part. One world unit
        // is one map unit here, so (20, 60, 30) lands on (20, 30).
        engine::Vector3 world;
        engine::Vector3 icon;
    } cases[] = {{{20, 60, 30}, {20, 30, 0}},      {{-50, 60, 30}, {0, 30, 0}},     {{500, 60, 900}, {160, 160, 0}},
                 {{80, 60, -1e30f}, {80, 0, 0}}, {{std::nanf(""), 0, 10}, {0, 10, 0}}};
    // Points outside are held at the nearest edge: x -50 gives 0, and x 500 with z 900 gives 160
    // and 160. A NaN coordinate gives 0.
    for (const auto& c : cases) {
        const engine::Vector3 at = Vantrel::View::MiniMapWindow::MapPoint(c.world);
        EXPECT_FLOAT_EQ(at.x, c.icon.x) << c.world.x;
        EXPECT_FLOAT_EQ(at.y, c.icon.y) << c.world.z;
    }
    // Camp B sees the map turned half round.
    PlayerManager::Instance->LocalPlayer->EntityCamp = EntityCampType::CampTypeB;
    // The map was already set up for camp A when the battle was entered; clearing the flag lets
    // the event set it up again for the new camp.
    map->mInited = false;
    EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
    // Compared with a tolerance, since Euler angles worked out from a rotation carry rounding
    // errors.
    EXPECT_NEAR(map->mMapPanel->localEulerAngles().z, 180, 0.01f);
    EXPECT_FLOAT_EQ(map->mMapPanel->localPosition().x, -130);
}

TEST_F(HudWindowsTest, ASkillGlowsWithExactlyTheMpHpOrCpItCostsAndNotWithLess) {
    // Each skill costs a different resource and nothing else, so each glow answers to one value.
    // The table is written before EnterBattle, where the hero's skills and the bar are set up.
    WriteResource("Config/SkillCfg_manager.xml",
                  "<SkillCfg_manager>"
                  "<info un32ID=\"100201\"><szName>Bolt</szName><SkillIcon>a</SkillIcon><n32UseMP>60</n32UseMP></info>"
                  "<info un32ID=\"100202\"><szName>Burn</szName><SkillIcon>b</SkillIcon><n32UseHP>50</n32UseHP></info>"
                  "<info un32ID=\"100203\"><szName>Drain</szName><SkillIcon>c</SkillIcon><n32UseCP>30</n32UseCP></info>"
                  "</SkillCfg_manager>");
    EnterBattle(10002);
    auto hero = PlayerManager::Instance->LocalPlayer;
    auto* bar = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::SkillWindow>(EWindowType::EMT_SkillWindow);
    ASSERT_TRUE(bar && bar->IsVisible());
    // A button without a Light object counts as not glowing, so a wrong path fails on the rows
    // that expect a glow.
    auto glows = [](int button) {
        const std::string n = std::to_string(button);
        engine::GameObject* light = UiDriver::Find("SkillWindow(Clone)/Adjust/Button_" + n + "/Light");
        return light && light->activeSelf();
    };
    // The first row has exactly the costs, 60 MP, 50 HP and 30 CP, and all three glow. The next
    // three rows each take one unit from one value, which must put out that skill's glow and leave
    // the others.
    const struct {
        float mp, hp, cp;
        bool bolt, burn, drain;  // the glows of the buttons whose skills cost MP, HP and CP
    } cases[] = {
        {60, 50, 30, true, true, true},
        {59, 50, 30, false, true, true},
        {60, 49, 30, true, false, true},
        {60, 50, 29, true, true, false},
        {600, 500, 300, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("MP " + std::to_string(c.mp) + " HP " + std::to_string(c.hp) + " CP " + std::to_string(c.cp));
        hero->Mp = c.mp;
        hero->Hp = c.hp;
        hero->Cp = c.cp;
        // The glows are worked out again in that step; a shorter update could leave those of the
        // previous row.
        bar->Update(0.25f);  // past the 0.2-s housekeeping step
        EXPECT_EQ(glows(0), c.bolt);
        EXPECT_EQ(glows(1), c.burn);
        EXPECT_EQ(glows(2), c.drain);
    }
}

// Soldiers of type 20001 with models, for the minimap tests; the NPC manager and the
// registry are put back as the fixture had them when it goes, even after a failed assertion.
struct MinimapSoldiers {
    std::unique_ptr<Vantrel::GameEntity::NpcManager> npcs = std::make_unique<Vantrel::GameEntity::NpcManager>();
    // In the order of spawning, so tests can pick a unit by its index. These shared pointers also
    // keep the units alive.
    std::vector<std::shared_ptr<Vantrel::GameEntity::Ientity>> soldiers;

    // Builds a unit with camp, type, model and id, and enters it in the NPC manager. It sends no
    // minimap event: a test that wants an icon at once broadcasts eGameEvent_AddMiniMap with the
    // returned unit.
    std::shared_ptr<Vantrel::GameEntity::Ientity> Spawn(std::uint64_t guid, EntityCampType camp, engine::Vector3 at) {
        auto e = npcs->HandleCreateEntity(guid, camp);
        e->EntityCamp = camp;
        e->ObjTypeID = 20001;
        npcs->CreateEntityModel(e, guid, {1, 0, 0}, at);
        // The minimap files its icons under this id, and the tests look them up by it.
        e->GameObjGUID = guid;
        npcs->AddEntity(guid, e);
        soldiers.push_back(e);
        return e;
    }
    // The units are released before the manager that made them. This runs when the test's body
    // ends, before the fixture's TearDown, so PlayerManager::Instance is still valid when the
    // registry is pointed back at it. AllEntitys is emptied as a whole, not just of these
    // soldiers.
    ~MinimapSoldiers() {
        soldiers.clear();
        Vantrel::GameEntity::EntityManager::AllEntitys.Clear();
        npcs.reset();
        Vantrel::GameEntity::NpcManager::Instance = nullptr;
        Vantrel::GameEntity::EntityManager::Instance = PlayerManager::Instance;
    }
};

// However many units come at once, the minimap tells its icons once: after setting up its
// marks, and after a frame of units appearing or leaving sight (the window's update). Every
// icon then stands at its unit, those made earlier too.
TEST_F(HudWindowsTest, TheMinimapTellsItsIconsOnceForAWholeSetUpAndOnceAFrameOfChanges) {
    MinimapSoldiers units;
    auto& soldiers = units.soldiers;
    // Ten units to a row, 15 apart, odd ones in camp A: number 37 stands at x 105, z 45. All of
    // them stay inside the map even after walking on, so no icon is held at an edge.
    auto spawn = [&](int i) {
        return units.Spawn(static_cast<std::uint64_t>(6000 + i), i % 2 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB,
                           {static_cast<float>(i % 10) * 15, 60, static_cast<float>(i / 10) * 15});
    };
    for (int i = 0; i < 40; ++i) spawn(i);
    EnterBattle(10002);
    auto* map = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::MiniMapWindow>(EWindowType::EWT_MiniMapWindow);
    ASSERT_TRUE(map && map->IsVisible());
    int told = 0;
    // The same callback object is given to RemoveListener at the end. It points at the local
    // counter, so the checks between the two calls are EXPECTs: a failed ASSERT would return with
    // the listener still registered.
    const Callback<> count(&told, [&] { ++told; });
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeMapState, count);
    // Returns how many units had an icon to compare. Units without one are skipped, so the caller
    // must check the number as well.
    auto standAtTheirUnits = [&] {
        int placed = 0;
        for (const auto& e : soldiers) {
            auto* icon = map->mMapElementDic.Find(e->GameObjGUID);
            if (!icon || !*icon) continue;
            const engine::Vector3 want = Vantrel::View::MiniMapWindow::MapPoint(e->realObject->transform()->position());
            const engine::Vector3 at = (*icon)->transform()->localPosition();
            EXPECT_NEAR(at.x, want.x, 1e-3) << e->GameObjGUID;
            EXPECT_NEAR(at.y, want.y, 1e-3) << e->GameObjGUID;
            ++placed;
        }
        return placed;
    };

    EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
    // The listener came after EnterBattle, so only this set-up is counted: one telling for 40
    // icons, not 40.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(map->mMapElementDic.Count(), 40u);
    // The units walk on; ten more come into sight in one frame.
    for (const auto& e : soldiers) e->realObject->transform()->Translate({3, 0, 2}, true);
    for (int i = 40; i < 50; ++i) EventCenter::Broadcast(EGameEvent::eGameEvent_AddMiniMap, spawn(i));
    EXPECT_EQ(told, 1) << "told before the frame's changes are all in";
    Vantrel::View::WindowManager::Instance().Update(1.0f / 30);
    EXPECT_EQ(told, 2);
    // The 40 older units walked without an event of their own, so this also shows that the one
    // telling moved their icons.
    EXPECT_EQ(standAtTheirUnits(), 50);
    // Five leave sight; a frame without changes tells nothing.
    for (int i = 0; i < 5; ++i) EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveMiniMap, soldiers[static_cast<std::size_t>(i)]->GameObjGUID);
    Vantrel::View::WindowManager::Instance().Update(1.0f / 30);
    Vantrel::View::WindowManager::Instance().Update(1.0f / 30);
    // One more than before, although two updates ran: the first passes on the five removals, the
    // second finds nothing changed.
    EXPECT_EQ(told, 3);
    EXPECT_EQ(map->mMapElementDic.Count(), 45u);

    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeMapState, count);
}

TEST_F(HudWindowsTest, TheMinimapsRefreshFindsEachUnitsOwnIconAfterIconsComeAndGo) {
    MinimapSoldiers units;
    auto& soldiers = units.soldiers;
    // The units stand 12 apart in x, so an icon given to the wrong unit is far outside the
    // tolerance. The four walks below add 16 at most and keep them all inside the map.
    auto spawn = [&](int i) {
        return units.Spawn(static_cast<std::uint64_t>(7000 + i), EntityCampType::CampTypeA,
                           {static_cast<float>(i) * 12, 60, static_cast<float>(i % 3) * 20});
    };
    for (int i = 0; i < 8; ++i) spawn(i);
    EnterBattle(10002);
    auto* map = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::MiniMapWindow>(EWindowType::EWT_MiniMapWindow);
    ASSERT_TRUE(map && map->IsVisible());
    EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
    ASSERT_EQ(map->mMapElementDic.Count(), 8u);
    // Unlike the frame's update in the test above, this event refreshes the icons at once, with no
    // call to the window manager.
    auto walkAndRefresh = [&] {
        for (const auto& e : soldiers) e->realObject->transform()->Translate({4, 0, 3}, true);
        EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMiniMap);
    };
    auto expectEachAtItsUnit = [&](const char* what) {
        SCOPED_TRACE(what);
        // Holds the icons already met. A failed insert means that two ids lead to the same icon,
        // which the positions alone might not explain.
        std::set<const UIMiniMapElement*> seen;
        for (const auto& e : soldiers) {
            auto* icon = map->mMapElementDic.Find(e->GameObjGUID);
            ASSERT_TRUE(icon && *icon) << e->GameObjGUID;
            EXPECT_TRUE(seen.insert(icon->get()).second) << "two units share one icon";
            const engine::Vector3 want = Vantrel::View::MiniMapWindow::MapPoint(e->realObject->transform()->position());
            const engine::Vector3 at = (*icon)->transform()->localPosition();
            EXPECT_NEAR(at.x, want.x, 1e-3) << e->GameObjGUID;
            EXPECT_NEAR(at.y, want.y, 1e-3) << e->GameObjGUID;
        }
    };
    walkAndRefresh();
    expectEachAtItsUnit("a refresh");
    walkAndRefresh();
    expectEachAtItsUnit("a refresh that changed nothing before it");

    // One unit's icon goes and a newcomer's takes its place in the list: the refresh gives the
    // first unit an icon again and moves every icon to its own unit.
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveMiniMap, soldiers[3]->GameObjGUID);
    EventCenter::Broadcast(EGameEvent::eGameEvent_AddMiniMap, spawn(8));
    walkAndRefresh();
    expectEachAtItsUnit("icons came and went");
    // The eight first units, the one removed included, and the newcomer.
    EXPECT_EQ(map->mMapElementDic.Count(), 9u);
    // The map set up again from nothing.
    EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
    walkAndRefresh();
    expectEachAtItsUnit("the map set up again");
}

// An icon that goes back to the pool and comes out again for a unit stands on the turned map
// as a fresh one does: the map's turn is not added to it again on every reuse.
TEST_F(HudWindowsTest, AReusedMinimapIconStandsAsAFreshOneOnATurnedMap) {
    MinimapSoldiers units;
    const auto e = units.Spawn(7100, EntityCampType::CampTypeA, {30, 60, 40});
    EnterBattle(10002);
    auto* map = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::MiniMapWindow>(EWindowType::EWT_MiniMapWindow);
    ASSERT_TRUE(map && map->IsVisible() && map->mMapGround);
    // A turn that can be told from none: if each reuse added it again, the icon would be off by 45
    // degrees after the first round and by 90 after the second.
    map->mMapGround->setLocalEulerAngles({0, 0, 45});  // the ground turned, as a camp's view turns it
    EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
    auto* first = map->mMapElementDic.Find(7100);
    ASSERT_TRUE(first && *first);
    // Kept by value, because the rounds below reuse this very icon and change it.
    const engine::Quaternion fresh = (*first)->transform()->localRotation();
    const engine::GameObject* made = (*first)->gameObject();
    for (int round = 0; round < 3; ++round) {
        EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveMiniMap, 7100);
        EventCenter::Broadcast(EGameEvent::eGameEvent_AddMiniMap, e);
        auto* icon = map->mMapElementDic.Find(7100);
        ASSERT_TRUE(icon && *icon) << round;
        // Shows that the pool really handed back the same object; a newly made icon would pass the
        // rotation check without testing reuse.
        EXPECT_EQ((*icon)->gameObject(), made) << "taken from the pool again";
        EXPECT_LT(engine::Quaternion::Angle((*icon)->transform()->localRotation(), fresh), 1e-2f) << round;
        const engine::Vector3 want = Vantrel::View::MiniMapWindow::MapPoint({30, 60, 40});
        EXPECT_NEAR((*icon)->transform()->localPosition().x, want.x, 1e-3) << round;
        EXPECT_NEAR((*icon)->transform()->localPosition().y, want.y, 1e-3) << round;
    }
}

TEST(MoneyEffectTest, DigitsUnitsFirst) {
    const struct {
        int n;
        std::vector<int> digits;
    } cases[] = {{0, {0}}, {7, {7}}, {1234, {4, 3, 2, 1}}, {-305, {-5, 0, -3}}, {2147483647, {7, 4, 6, 3, 8, 4, 7, 4, 1, 2}}};
    // Zero still gives one digit, and a negative number keeps the sign on its digits: -305 is -5,
    // 0, -3, that is -5 + 0 * 10 - 3 * 100.
    for (const auto& c : cases) EXPECT_EQ(MoneyEffectClass::DivideIntNumber(c.n), c.digits) << c.n;
}

// Needs no battle, hero or project layouts: the test writes its own prefab.
class MoneyEffectRollTest : public testkit::GameUiFixture {};

TEST_F(MoneyEffectRollTest, EachPlaceRollsUpToItsGoalUnitsFirstADigitEachFifthOfASecond) {
    std::string places;
    // Each place has two labels of height 30, the second 30 below the first. Rolling up by one
    // height brings the lower label to where the upper one stood.
    for (int p = 1; p <= 6; ++p)
        places += "<Object name=\"Panel" + std::to_string(p) + "\"><Object name=\"Label1\"><Component type=\"Label\" height=\"30\"/>"
                  "</Object><Object name=\"Label2\" position=\"0,-30,0\"><Component type=\"Label\" height=\"30\"/></Object></Object>";
    std::string counters;
    // Six counters of six places, put under both the blue and the red plate below.
    for (int i = 1; i <= 6; ++i)
        counters += "<Object name=\"Gold" + std::to_string(i) + "\">" + places + "<Object name=\"Gold\"/></Object>";
    WriteResource("Guis/Gold.prefab", "<Object name=\"Gold\" layer=\"5\"><Component type=\"UIMoneyEffect\"/><Object name=\"TeamBackground\">"
                                      "<Object name=\"TeamPlateBlue\"><Object name=\"GoldPanel\">" + counters + "</Object></Object>"
                                      "<Object name=\"TeamPlateRed\"><Object name=\"GoldPanel\">" + counters + "</Object></Object>"
                                      "</Object></Object>");
    ASSERT_TRUE(LoadUiResource::AddChildObject(UiCamera(), "Guis/Gold"));
    UIMoneyEffect* gold = UIMoneyEffect::Instance.get();
    ASSERT_TRUE(gold);
    MoneyEffectClass& counter = gold->playerMoneyList[2];
    ASSERT_TRUE(counter.labelUpList[0]);
    // The lists are indexed from the units, so reading them from 3 down to 0 gives the number as
    // written. The start value must show before the roll begins.
    gold->InitShowMoneyEffect(2, 1995, 2003);
    EXPECT_EQ(counter.labelUpList[3]->text() + counter.labelUpList[2]->text() + counter.labelUpList[1]->text() +
                  counter.labelUpList[0]->text(),
              "1995");
    gold->BeginShowMoneyEffect(2);
    // The units roll 5 -> 3 in eight steps (1.6 s), then the tens, hundreds and thousands one
    // step each: 2.2 s in all.
    StepFor(1.5, 0.01);
    // The places roll one after another. At 1.5 s the units still have their last step to go,
    // which ends at 1.6 s.
    EXPECT_EQ(counter.moveIndex, 0);
    StepFor(0.2, 0.01);
    // At 1.7 s the units are done and the tens, index 1, are rolling.
    EXPECT_EQ(counter.moveIndex, 1);
    StepFor(0.45, 0.01);
    // 2.15 s have passed, just short of the 2.2 s in all; the next 0.15 s go past it.
    EXPECT_FALSE(counter.isMoveEnd);
    StepFor(0.15, 0.01);
    EXPECT_TRUE(counter.isMoveEnd);
    // What each place shows now: the label that arrived last.
    auto shown = [&](int place) {
        const auto i = static_cast<std::size_t>(place);
        engine::ui::Label* a = counter.labelUpList[i].get();
        engine::ui::Label* b = counter.labelDownList[i].get();
        return std::fabs(a->transform()->localPosition().y) < 1e-3f ? a->text() : b->text();
    };
    EXPECT_EQ(shown(3) + shown(2) + shown(1) + shown(0), "2003");
    // A goal of 0 does not start.
    gold->InitShowMoneyEffect(3, 40, 0);
    gold->BeginShowMoneyEffect(3);
    // Checked right after the call, with no frame in between: the counter counts as finished at
    // once and does not roll from 40 down to 0.
    EXPECT_TRUE(gold->playerMoneyList[3].isMoveEnd);
}

}  // namespace

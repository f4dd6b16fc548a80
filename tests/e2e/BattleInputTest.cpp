// The player in a battle, end to end: the client booted as the executable boots it, logged
// in through its windows, in a quick battle on the scripted server, and played by the UI
// script's drags and taps, which go in as the platform's own input. The joystick's move and
// stop requests and the taps' lock requests are read back at the wire; the battle camera,
// the visibility culling, knock-ups, the soul flight, the outline and the base blast are read
// back from the client.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GCToSS.pb.h"
#include "HudBattleSession.h"
#include "battle/BaseDaBomb.h"
#include "battle/BeatFlyMotion.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/EntityManager.h"
#include "battle/HeroPostOutline.h"
#include "battle/PlayerManager.h"
#include "battle/SmoothFollow.h"
#include "battle/VirtualStickUI.h"
#include "core/GameMethod.h"
#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISound.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/ButtonOnPress.h"

#include "ScriptedLogin.h"

namespace e2e {
namespace {

using Vantrel::FSM::FsmState;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::PlayerManager;
using Vantrel::GameState::GameStateType;

constexpr std::uint64_t kHeroId = 5001, kEnemy = 5003, kAllySoldier = 6001, kFarSoldier = 6002, kWolf = 7001;

// Login as in the demo; a quick battle on map 1001 (camera type 0: camp A looks along +z).
// The local hero stands at (20, 20) next to its base, an enemy hero at (26, 28), an allied
// soldier at (30, 30), a wolf at (16, 24) and an enemy soldier far off at (70, 70). Moves are
// not answered, so the client's own walk prediction shows; GM commands play the rest.
const std::string kBattleScript = kScriptedLogin + R"(
on gate AskQuickBattle
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
  send BattleSeatPosInfo {
    posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true ifready: true headid: 1 gold: 5000 }
    posinfo { pos: 2 guid: 1003 nickname: "Mira" ifready: true headid: 3 gold: 3000 }
  }
  send BattleBaseInfo { battleid: 9001 mapid: 1001 ifReconnect: false }
on gate AskEnterBattle
  send CurBattleChange { ssid: 1 battleid: 9001 mapid: 1001 }
  send BattleStateChange { state: 0 statetimeleft: 30 }
on gate SelectHero
  send GSToGC.HeroInfo { heroposinfo { pos: 1 heroid: ${msg.heroid} } }
  send GSToGC.HeroInfo { heroposinfo { pos: 2 heroid: 10003 } }
  send BattleStateChange { state: 2 statetimeleft: 0 }
on gate LoadComplete
  send BattleStateChange { state: 3 statetimeleft: 0 }
  send BattleSpanTime { spanTime: ${now} }
  send GOAppear {
    info { masterguid: 1001 objguid: 5001 camp: 1 pos { x: 2000 z: 2000 } dir { angle: 15708 } hp: 600 mp: 300 obj_type: ObjType_Hero obj_type_id: 10002 }
    info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 2600 z: 2800 } dir { angle: 31416 } hp: 800 mp: 250 obj_type: ObjType_Hero obj_type_id: 10003 }
    info { objguid: 6001 camp: 1 pos { x: 3000 z: 3000 } dir { angle: 7854 } hp: 450 obj_type: ObjType_NPC obj_type_id: 20001 }
    info { objguid: 6002 camp: 2 pos { x: 7000 z: 7000 } dir { angle: -23562 } hp: 450 obj_type: ObjType_NPC obj_type_id: 20002 }
    info { objguid: 7001 camp: 0 pos { x: 1600 z: 2400 } dir { angle: 0 } hp: 900 obj_type: ObjType_NPC obj_type_id: 21001 }
  }
  send NotifyHPInfo {
    hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 5003 curhp: 800 maxhp: 800 }
    hpinfo { guid: 6001 curhp: 450 maxhp: 450 } hpinfo { guid: 6002 curhp: 450 maxhp: 450 }
    hpinfo { guid: 7001 curhp: 900 maxhp: 900 }
  }
on gate StopMove
  send FreeState { objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 15708 } }
on gate GMCmd where { cmd: "run" }
  send RunningState { objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 0 } movespeed: 350 }
on gate GMCmd where { cmd: "far" }
  send FreeState { objguid: 5001 pos { x: 6400 z: 6200 } dir { angle: 15708 } }
on gate GMCmd where { cmd: "knockup" }
  send BuffEffect { guid: 5001 effectid: 1003 uniqueid: 31 targuid: 5003 time: 3000 state: 0 }
on gate GMCmd where { cmd: "land" }
  send BuffEffect { guid: 5001 effectid: 1003 uniqueid: 31 targuid: 5003 state: 1 }
on gate GMCmd where { cmd: "absorb" }
  send AbsorbBegin { guid: 5001 monsterguid: 7001 }
on gate GMCmd where { cmd: "win" }
  send BroadcastBuildingDestory { buildingguid: 2 building_camp: 2 killer_guid: 5001 killer_camp: 1 }
  send BattleFinish { bulidguid: 2 }
)";

const std::string kStick = "UIMainWindow(Clone)/VirtualStick";

class BattleInputTest : public HudBattleSession {
protected:
    void EnterBattle() {
        ASSERT_NO_FATAL_FAILURE(StartServer(kBattleScript));
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
        ASSERT_NO_FATAL_FAILURE(IntoQuickBattle(1001, 10002));
        ASSERT_TRUE(WaitFor([] { return EntityManager::AllEntitys.ContainsKey(kWolf) && Model(kHeroId); }));
        // The HUD carries the joystick.
        ASSERT_TRUE(WaitFor([] { return engine::ui::UiDriver::IsShown(kStick); })) << "no joystick on the HUD";
        ASSERT_TRUE(VirtualStickUI::Instance);
        ASSERT_EQ(VirtualStickUI::Instance->gameObject(), engine::ui::UiDriver::Find(kStick));
        ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    }

    bool ServerGot(const std::string& what, int count) {
        return WaitFor([&] { return GateCount(what) >= count; });
    }

    static std::shared_ptr<Vantrel::GameEntity::Ientity> Of(std::uint64_t id) { return EntityManager::Find(id); }
    static engine::GameObject* Model(std::uint64_t id) {
        auto e = Of(id);
        return e ? e->realObject.get() : nullptr;
    }
    static std::string PathOf(std::uint64_t id) { return engine::ui::UiDriver::PathOf(Model(id)); }
    static FsmState StateOf(std::uint64_t id) { return Of(id)->FSM->State(); }
    static engine::Transform* Camera() { return engine::Camera::main()->transform(); }
    static bool PartsOn(std::uint64_t id) {
        engine::GameObject* m = Model(id);
        return m->GetComponent<engine::Collider>()->enabled() && m->transform()->GetChild(0)->gameObject()->activeSelf();
    }
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(BattleInputTest, TheJoystickMovesTheHeroThroughMoveAndStopRequests) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    VirtualStickUI* stick = VirtualStickUI::Instance.get();
    engine::Transform* base = stick->transform();
    engine::Transform* knob = stick->point.get();
    const engine::Vector3 home = base->localPosition();

    // A press off the base's centre, inside its area, puts the base under the finger; the
    // drag straight up leaves the knob on the rim, adjustRadius above the centre.
    engine::Vector2 centre;
    ASSERT_TRUE(engine::ui::UiDriver::ScreenPointOf(kStick, centre));
    const engine::Vector2 press = centre + engine::Vector2{60, 30};
    const int stopsBefore = GateCount("recv 16388");
    std::vector<engine::Vector3> bases, knobs;
    std::vector<FsmState> states;
    ASSERT_NO_FATAL_FAILURE(Play("drag " + std::to_string(press.x) + "," + std::to_string(press.y) + " 0,150 10\n", [&] {
        bases.push_back(base->localPosition());
        knobs.push_back(knob->localPosition());
        states.push_back(StateOf(kHeroId));
    }));
    ASSERT_GE(bases.size(), 10u);
    ExpectNear(bases[3], home + engine::Vector3{60, 30, 0}, 0.01f, "the base under the finger");
    ExpectNear(knobs[knobs.size() - 2], {0, stick->adjustRadius, 0}, 0.01f, "the knob on the rim");
    EXPECT_EQ(states[states.size() - 2], FsmState::FSM_STATE_ADMOVE) << "the local walk prediction";
    ExpectNear(Of(kHeroId)->EntityFSMDirection, {0, 0, 1}, 1e-4f, "the predicted direction");
    // The release: the base goes home, a stop goes out, the hero is free again.
    ExpectNear(base->localPosition(), home, 1e-4f, "the base back home");
    ExpectNear(knob->localPosition(), {}, 1e-4f, "the knob back in the middle");
    ASSERT_TRUE(ServerGot("recv 16388", stopsBefore + 1));
    EXPECT_EQ(StateOf(kHeroId), FsmState::FSM_STATE_FREE);

    // At the wire: the knob's direction (camp A, camera type 0: screen up is +z), at most one
    // request per 0.05 s of the drag's 0.2 s.
    auto moves = Received<GCToSS::MoveDir>("GCToSS.MoveDir");
    ASSERT_GE(moves.size(), 2u);
    EXPECT_LE(moves.size(), 4u);
    for (const auto& m : moves) {
        EXPECT_NEAR(m.dir().x(), 0, 1e-4f);
        EXPECT_NEAR(m.dir().z(), 1, 1e-4f);
        EXPECT_NEAR(m.dir().angle(), std::atan2(1.0f, 0.0f), 1e-4f);
    }

    // A drag to the upper right, from the base's own centre.
    const std::size_t before = moves.size();
    ASSERT_NO_FATAL_FAILURE(Play("drag " + kStick + " 120,120 6\n"));
    ASSERT_TRUE(ServerGot("recv 16388", stopsBefore + 2));
    moves = Received<GCToSS::MoveDir>("GCToSS.MoveDir");
    ASSERT_GT(moves.size(), before);
    EXPECT_NEAR(moves.back().dir().x(), std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(moves.back().dir().z(), std::sqrt(0.5f), 1e-3f);

    // A drag that starts outside the joystick moves nothing and sends nothing.
    const int movesBefore = GateCount("recv 16387");
    ASSERT_NO_FATAL_FAILURE(Play("drag 640,650 0,-200 10\n"));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_EQ(GateCount("recv 16387"), movesBefore);
    EXPECT_EQ(GateCount("recv 16388"), stopsBefore + 2);
    ExpectNear(base->localPosition(), home, 1e-4f, "the base stays home");
}

TEST_F(BattleInputTest, TapsReachModelsThroughTheBattleCameraUnlessAWidgetTakesThem) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    // The enemy next to the hero was locked by itself; a tap on the allied soldier locks it.
    ASSERT_TRUE(ServerGot("recv 16396", 1));
    auto locks = [&] { return Received<GCToSS::LockTar>("GCToSS.LockTar"); };
    ASSERT_EQ(locks().back().guid(), static_cast<std::int64_t>(kEnemy));
    ASSERT_NO_FATAL_FAILURE(Play("tap " + PathOf(kAllySoldier) + "\n"));
    ASSERT_TRUE(ServerGot("recv 16396", 2));
    EXPECT_EQ(locks().back().guid(), static_cast<std::int64_t>(kAllySoldier));
    EXPECT_EQ(PlayerManager::Instance->LocalPlayer->LockTarget(), Of(kAllySoldier));

    // A tap that lands on a widget goes to the widget only.
    engine::GameObject* button = engine::GameObject::Create("Cover");
    button->setLayer(5);
    button->transform()->SetParent(GameDefine::GameMethod::GetUiCamera()->transform(), false);
    const engine::Vector3 enemyOnScreen = engine::Camera::main()->WorldToScreenPoint(
        Model(kEnemy)->GetComponent<engine::Collider>()->bounds().center);
    button->transform()->setLocalPosition({enemyOnScreen.x - 640, enemyOnScreen.y - 360, 0});
    auto* sprite = button->AddComponent<engine::ui::Sprite>();
    sprite->setWidth(120);
    sprite->setHeight(120);
    button->AddComponent<engine::BoxCollider>();
    int clicks = 0;
    button->AddComponent<ButtonOnPress>()->AddListener(
        ButtonOnPress::HandleOnPress(&clicks, [&](int, bool) { ++clicks; }));
    ASSERT_NO_FATAL_FAILURE(Play("tap " + PathOf(kEnemy) + "\n"));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GateCount("recv 16396"), 2);
    // Behind the full-screen widget "GameUI" the tap goes through to the model.
    button->setName("GameUI");
    ASSERT_NO_FATAL_FAILURE(Play("tap " + PathOf(kEnemy) + "\n"));
    ASSERT_TRUE(ServerGot("recv 16396", 3));
    EXPECT_EQ(locks().back().guid(), static_cast<std::int64_t>(kEnemy));
    engine::DestroyImmediate(button);

    // The shop model opens the shop path (its voice, then the panel where the HUD has one);
    // nothing is locked.
    const int sounds = engine::ui::PlayedSoundCount();
    ASSERT_NO_FATAL_FAILURE(Play("tap GameMapObjs/9\n"));
    EXPECT_EQ(engine::ui::PlayedSoundCount(), sounds + 1);
    // Empty ground sends nothing.
    ASSERT_NO_FATAL_FAILURE(Play("tap 640,700\ntap 1240,40\n"));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_EQ(GateCount("recv 16396"), 3);
    EXPECT_EQ(GateCount("recv 16387") + GateCount("recv 16388"), 0);
}

TEST_F(BattleInputTest, TheCameraFollowsCullsAndWatchesKnockUpsSoulsAndTheOutline) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    ASSERT_TRUE(follow && follow->target.get() == Model(kHeroId)->transform());

    // The hero runs east; the camera stays `distance` behind along its yaw and `height` above
    // the map, looking at the hero's ground point. The yaw is the camp's (0 for camp A on this
    // map) eased toward the hero's facing by rotationDamping x the frame time, every frame anew.
    Gm("run");
    ASSERT_TRUE(WaitFor([] { return StateOf(kHeroId) == FsmState::FSM_STATE_RUN; }));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.0));
    const engine::Vector3 hero = Model(kHeroId)->transform()->position();
    const float facing = Model(kHeroId)->transform()->eulerAngles().y;
    EXPECT_NEAR(facing, 90, 1) << "facing east";
    const float yaw = facing * follow->rotationDamping * 0.02f * engine::kDeg2Rad;
    ExpectNear(Camera()->position(), {hero.x - std::sin(yaw) * 10, 70, hero.z - std::cos(yaw) * 10}, 0.02f,
               "the camera behind the hero");
    ExpectNear(Camera()->forward(), (engine::Vector3{hero.x, 60, hero.z} - Camera()->position()).normalized(), 1e-3f,
               "looking at the ground point");
    ASSERT_TRUE(follow->planes.has_value());

    // In view: the hero's neighbours, its base, the near fountain. Out of view: the far
    // soldier (collider, children and life plate off), the far tower and the far fountain.
    EXPECT_TRUE(PartsOn(kAllySoldier));
    EXPECT_FALSE(PartsOn(kFarSoldier));
    EXPECT_FALSE(Of(kFarSoldier)->xueTiaoObj->activeSelf());
    EXPECT_FALSE(Model(kFarSoldier)->GetComponent<engine::Animation>()->enabled());
    EXPECT_TRUE(engine::GameObject::Find("GameMapObjs/1")->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(engine::GameObject::Find("GameMapObjs/3")->GetComponent<engine::Collider>()->enabled());
    auto glow = [](const char* fountain) {
        return engine::GameObject::Find(std::string("SceneEffects/") + fountain)->transform()->Find("glow")->gameObject();
    };
    EXPECT_TRUE(glow("fountain_A")->activeSelf());
    EXPECT_FALSE(glow("fountain_B")->activeSelf());
    // The hero is put far away: the view goes with it, and the parts come back on there.
    Gm("far");
    ASSERT_TRUE(WaitFor([] { return Model(kHeroId)->transform()->position().x > 50; }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.3));
    EXPECT_TRUE(PartsOn(kFarSoldier));
    EXPECT_TRUE(Of(kFarSoldier)->xueTiaoObj->activeSelf());
    EXPECT_FALSE(PartsOn(kAllySoldier));

    // A knock-up lifts the enemy hero and drops it back on the ground after the buff ends.
    Gm("knockup");
    ASSERT_TRUE(WaitFor([] { return Model(kEnemy)->GetComponent<BeatFlyMotion>() != nullptr; }));
    float top = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_NO_FATAL_FAILURE(RunFor(0.02));
        top = std::max(top, Model(kEnemy)->transform()->position().y);
    }
    EXPECT_GT(top, 61);
    Gm("land");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    EXPECT_FALSE(Model(kEnemy)->GetComponent<BeatFlyMotion>()->mEnable);
    EXPECT_FLOAT_EQ(Model(kEnemy)->transform()->position().y, 60);

    // The soul leaves the wolf and reaches the hero's attack point in its 3 s, then goes.
    Gm("absorb");
    auto self = PlayerManager::Instance->LocalPlayer;
    ASSERT_TRUE(WaitFor([&] { return self->AbsorbProgressEffect.get() != nullptr; }));
    const engine::Ref<engine::GameObject> soul = self->AbsorbProgressEffect;
    const engine::Vector3 goal = Of(kHeroId)->RealEntity->objAttackPoint->position();
    auto left = [&] { return engine::Vector3::Distance(soul->transform()->position(), goal); };
    const float start = left();
    EXPECT_GT(start, 20);
    // The remaining way shrinks with the remaining time: half of it after 1.5 s, a tenth at 2.7 s.
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5, 0.05));
    ASSERT_TRUE(soul);
    EXPECT_NEAR(left() / start, 0.5f, 0.01f);
    ASSERT_NO_FATAL_FAILURE(RunFor(1.2, 0.05));
    ASSERT_TRUE(soul);
    EXPECT_NEAR(left() / start, 0.1f, 0.01f);
    ASSERT_NO_FATAL_FAILURE(RunFor(0.4, 0.05));
    EXPECT_FALSE(soul) << "gone once its time is up";

    // The outline camera copies the main camera and is drawn by hand when the main camera draws.
    engine::Camera* main = engine::Camera::main();
    auto* outline = main->GetComponent<HeroPostOutline>();
    ASSERT_TRUE(outline && outline->m_outlineCamera);
    engine::Camera* second = outline->m_outlineCamera.get();
    EXPECT_FLOAT_EQ(second->fieldOfView, main->fieldOfView);
    EXPECT_FLOAT_EQ(second->farClipPlane, main->farClipPlane);
    EXPECT_FALSE(second->enabled());
    engine::Graphics::ResetCounters();
    main->Render();
    EXPECT_EQ(second->renderCount(), 1);
    EXPECT_EQ(second->lastReplacementShader(), HeroPostOutline::kSolidShader);
    EXPECT_EQ(engine::Graphics::lastOffsets(), std::vector<engine::Vector2>{engine::Vector2(1, 1)});
    EXPECT_EQ(engine::Graphics::lastScreenWrite(), "Hidden/Hero/OutlineComposite");
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(BattleInputTest, TheBaseBlastGlidesTheCameraToTheFallenBase) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    std::vector<float> told;
    Callback<float> listen(&told, [&](float v) { told.push_back(v); });
    BaseDaBomb::StartEffectEvent = BaseDaBomb::StartEffectEvent + listen;
    const engine::Vector3 from = Camera()->position();
    const engine::Vector3 hero = Model(kHeroId)->transform()->position();
    Gm("win");
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Over); }));
    BaseDaBomb* bomb = BaseDaBomb::Instance.get();
    ASSERT_TRUE(bomb);
    // The goal keeps the camera's offset from the hero, carried over to camp B's point.
    const engine::Vector3 goal = from + (engine::GameObject::Find("CameraPosB")->transform()->position() - hero);
    ExpectNear(bomb->move, goal, 0.05f, "the glide's goal");
    ASSERT_NO_FATAL_FAILURE(RunFor(0.5));
    EXPECT_TRUE(bomb->isBombBase);
    ASSERT_NO_FATAL_FAILURE(RunFor(4.0));
    EXPECT_FALSE(bomb->isBombBase);
    ExpectNear(Camera()->position(), bomb->move, 1e-4f, "the camera at the fallen base");
    EXPECT_FALSE(engine::Vector3::ApproxEqual(bomb->move, bomb->posDest, 1e-5f)) << "the enemy's base: victory";
    EXPECT_EQ(told, std::vector<float>{4});
    BaseDaBomb::StartEffectEvent = BaseDaBomb::StartEffectEvent - listen;
}

}  // namespace
}  // namespace e2e

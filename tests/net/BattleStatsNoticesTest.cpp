// Health, attributes, levels, kills, deaths, CP, rebirths, items, results and the panels
// fed by the battle information notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "BattleNoticeFixture.h"
#include "GSToGC.pb.h"
#include "battle/BattleingData.h"
#include "battle/EffectManager.h"
#include "battle/MsgInfoManager.h"
#include "core/CTools.h"
#include "hud/DeathCtrl.h"
#include "hud/PackageData.h"
#include "hud/PlayerPersonData.h"
#include "hud/ScoreCtrl.h"
#include "ui/GameUserModel.h"

using namespace nettest;
using GameDefine::BattleDataType;
using Vantrel::GameEntity::EntityCampType;

namespace {

// Starts each test from the spawned battle with no hero list sent, so a test that needs scoreboard
// rows calls HeroList or sends its own notice.
class BattleStatsNoticesTest : public BattleNoticeFixture {
protected:
    void SetUp() override {
        BattleNoticeFixture::SetUp();
        SpawnBattle();
    }
    // Finds the camp table that holds the id first, then the row in it; null when no table has the
    // id. The pointer leads into the table, so it shows later changes of the row.
    static const HeroBattleInfo* Row(std::uint64_t id) {
        BattleingData::Table* t = BattleingData::Instance().GetCamp(id);
        return t ? t->Find(id) : nullptr;
    }
    // Gives rows to the local and the enemy hero only; the ally 5002 has none until a
    // NotifyHerosInfo names it. The goods list belongs to the message, not to one hero.
    void HeroList() {
        Send(R"(BroadcastBattleHeroInfo {
          heroinfo { guid: 5001 nickname: "Ranger" level: 1 campid: 1 headid: 2 masterguid: 1001 heroid: 10002 }
          heroinfo { guid: 5003 nickname: "Mira" level: 1 campid: 2 headid: 3 masterguid: 1003 heroid: 10003 }
          goodsinfo { index: 0 id: 1001 } goodsinfo { index: 1 id: 1002 } goodsinfo { index: 2 id: 1003 } })");
    }
};

// Every hero of the list takes the whole goods list: each ends with the last item named for a
// slot, whatever the lengths; a slot the bag lacks is refused with one line, not one a hero.
TEST_F(BattleStatsNoticesTest, AHeroListWithALongGoodsListCostsOnePass) {
    GSToGC::BroadcastBattleHeroInfo list;
    // 20000 heroes times 20000 goods would be 400 million steps if the goods were walked once for
    // each hero.
    constexpr int kHeroes = 20000, kGoods = 20000;
    for (int i = 0; i < kHeroes; ++i) {
        auto* hero = list.add_heroinfo();
        const bool known = i < 2;  // the two heroes in sight, the rest strangers
        hero->set_guid(known ? (i == 0 ? kLocalHero : kEnemyHero) : 900000 + i);
        hero->set_masterguid(known ? (i == 0 ? 1001 : 1003) : 800000 + i);
        hero->set_nickname("H");
        // Camps alternate from 1, so the local hero (i = 0) gets camp 1 and the enemy (i = 1) camp
        // 2, as they were spawned.
        hero->set_campid(1 + i % 2);
        hero->set_heroid(i == 0 ? 10002 : 10003);
    }
    // The values just outside the slots 0 to 5 on both sides, one far off, and the two extremes of
    // int, which would upset careless index arithmetic.
    const int badSlots[] = {-1, 6, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int k = 0; k < kGoods; ++k) {
        auto* goods = list.add_goodsinfo();
        // The first five entries are the bad ones. After them (k * 7) % 6 equals k % 6, so the
        // slots come as 5, 0, 1, 2, 3, 4 and repeat, and each is overwritten thousands of times.
        goods->set_index(k < 5 ? badSlots[k] : (k * 7) % 6);
        goods->set_id(2000 + k);
    }
    // Drops the lines written during set-up, so that the count at the end covers this list alone.
    log.Clear();
    const auto start = std::chrono::steady_clock::now();
    DispatchInNextFrame(55, list);
    Frame();
    // A pass over the goods for each hero took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // A fatal check, because the loop below dereferences both rows.
    ASSERT_TRUE(Row(kLocalHero) && Row(kEnemyHero));
    for (std::uint64_t id : {kLocalHero, kEnemyHero}) {
        std::vector<std::pair<int, int>> slots;
        for (auto [slot, item] : Row(id)->GoodsItemsInfo) slots.emplace_back(slot, item);
        std::vector<std::pair<int, int>> want;
        // Repeats the expected rule the slow way: the first mention of a slot fixes its place in
        // the order, and later ones only replace the item. Slot 1, for instance, ends with 21999,
        // from k = 19999.
        for (int k = 5; k < kGoods; ++k) {
            const int slot = (k * 7) % 6;
            auto at = std::find_if(want.begin(), want.end(), [&](const auto& w) { return w.first == slot; });
            if (at == want.end()) want.emplace_back(slot, 2000 + k);
            else at->second = 2000 + k;
        }
        EXPECT_EQ(slots, want) << id;
    }
    // One line for each bad entry; refusing them once per hero would give 100000.
    EXPECT_EQ(log.Count("is not in the bag; ignored"), 5);
}

// Heroes the tables lack are dropped, and so are items for slots the bag lacks: the first with
// the lines a lone one has, the rest of the list in one line with their count, not a line (nor
// a lookup's line) each.
TEST_F(BattleStatsNoticesTest, AnInformationListOfUnknownHeroesTellsThemInOneLine) {
    GSToGC::NotifyHerosInfo list;
    constexpr int kUnknown = 3000, kBadSlots = 2000;
    // The bound is inclusive: 3001 rows, of which the one at i = 1500 is the known ally and 3000
    // are unknown. Having it in the middle shows that unknown rows before it do not stop the list.
    for (int i = 0; i <= kUnknown; ++i) {
        auto* row = list.add_info();
        const bool known = i == kUnknown / 2;
        row->set_guid(known ? kAllyHero : 900000 + i);
        row->set_camgpid(1);
        row->set_heroid(known ? 10001 : 19999);
        row->add_goods()->set_grid(1);
        row->mutable_goods(0)->set_goodid(1002);
        if (!known) continue;
        // Slots 6 to 2005, all past the end of the bag, which has 0 to 5. They come after the
        // valid item for slot 1, which must survive them.
        for (int k = 0; k < kBadSlots; ++k) {
            auto* goods = row->add_goods();
            goods->set_grid(6 + k);
            goods->set_goodid(1003);
        }
    }
    log.Clear();
    DispatchInNextFrame(GSToGC::eMsgToGCFromBS_NotifyHerosInfo, list);
    Frame();
    ASSERT_TRUE(Row(kAllyHero));
    EXPECT_EQ(Row(kAllyHero)->GetId(1), 1002);
    EXPECT_EQ(Row(900000), nullptr);
    // Only the first unknown hero may cause the failed lookup's own line, though 3000 rows carry
    // the same heroid.
    EXPECT_EQ(log.Count("Has no Hero Select Key: 19999"), 1);
    // Counts the plain line of the first unknown hero and the closing line, which begins with the
    // same words.
    EXPECT_EQ(log.Count("HeroSeletCfg not Find heroId"), 2);
    // The first has its own line, so the closing one speaks of 3000 - 1 = 2999 more.
    EXPECT_EQ(log.Count("HeroSeletCfg not Find heroId, and " + std::to_string(kUnknown - 1) + " more of the list"), 1);
    // Two again for the same reason: slot 6 alone, then slot 6 with the 1999 others.
    EXPECT_EQ(log.Count("is not in the bag; ignored"), 2);
    EXPECT_EQ(log.Count("scoreboard: item slot 6 is not in the bag; ignored, and " + std::to_string(kBadSlots - 1) +
                        " more of the list"),
              1);
    // A list of one unknown hero says only what a lone one says.
    log.Clear();
    Send("NotifyHerosInfo { info { camgpid: 2 guid: 7001 heroid: 19998 } }");
    EXPECT_EQ(log.Count("Has no Hero Select Key: 19998"), 1);
    EXPECT_EQ(log.Count("HeroSeletCfg not Find heroId"), 1);
    // With nothing left over there must be no closing line, not one that says 0 more.
    EXPECT_EQ(log.Count("more of the list"), 0);
}

TEST_F(BattleStatsNoticesTest, FightPropertiesAreWrittenByType) {
    auto e = Entity(kSoldierA);
    // Each case names the type sent, the raw value and a reader for the field that should change;
    // the lambdas capture nothing, so they convert to plain function pointers. Type 28 is divided
    // by 100 as a whole number (199 gives 1, 250 gives 2), while type 9 keeps its fraction (350
    // gives 3.5).
    struct Case {
        int type, value;
        float (*read)(const Vantrel::GameEntity::Ientity&);
        float want;
    } cases[] = {
        {5, 40, [](const auto& x) { return x.PhyAtk; }, 40},
        {8, 12, [](const auto& x) { return x.MagDef; }, 12},
        {10, 500, [](const auto& x) { return x.AtkSpeed; }, 500},
        {11, 900, [](const auto& x) { return x.HpMax; }, 900},
        {15, 7000, [](const auto& x) { return x.RebornTime; }, 7000},
        {28, 199, [](const auto& x) { return x.AtkDis; }, 1},
        {28, 250, [](const auto& x) { return x.AtkDis; }, 2},
        {34, 15, [](const auto& x) { return static_cast<float>(x.CooldownReduce); }, 15},
        {9, 350, [](const auto& x) { return x.GOSSI()->fServerSpeed; }, 3.5f},
    };
    for (const Case& c : cases) {
        Send("NotifyAFPData { guid: 6001 info { type: " + std::to_string(c.type) + " value: " + std::to_string(c.value) +
             " } }");
        EXPECT_FLOAT_EQ(c.read(*e), c.want) << c.type << " " << c.value;
    }
    // A later entry of the same type wins; an unregistered id changes nothing and tells nobody.
    events.Listen(EGameEvent::eGameEvent_LocalPlayerRange);
    Send("NotifyAFPData { guid: 6001 info { type: 5 value: 1 } info { type: 5 value: 2 } }");
    EXPECT_FLOAT_EQ(e->PhyAtk, 2);
    Send("NotifyAFPData { guid: 999 info { type: 28 value: 900 } }");
    EXPECT_EQ(events.Count("eGameEvent_LocalPlayerRange"), 0);
}

// Follows the three events a health change can raise, then checks that mana and hero info reach
// the named hero.
TEST_F(BattleStatsNoticesTest, HealthManaAndHeroInfo) {
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_HeroHpChange);
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Ientity>>(EGameEvent::eGameEvent_EntityHpChange);
    events.Listen(EGameEvent::eGameEvent_LocalPlayerHpChange);
    // The row for 999 has no entity and must be skipped without harm to the others.
    Send("NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 6001 curhp: 450 maxhp: 450 } "
         "hpinfo { guid: 999 curhp: 1 maxhp: 1 } }");
    EXPECT_FLOAT_EQ(Entity(kSoldierA)->HpMax, 450);
    Send("HPChange { guid: 6001 hp: 300 reason: SkillHurt }");
    Send("HPChange { guid: 5001 hp: 550 reason: RecoverHurt }");
    EXPECT_FLOAT_EQ(Entity(kSoldierA)->Hp, 300);
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->Hp, 550);
    EXPECT_EQ(events.Count("eGameEvent_LocalPlayerHpChange"), 3);  // health and maximum from the list, then the change
    int heroes = 0, entities = 0;
    // These events print their entity argument, whose text is not fixed, so only the beginning of
    // the name is compared; rfind with position 0 succeeds just for a prefix.
    for (const std::string& n : events.Names()) {
        heroes += n.rfind("eGameEvent_HeroHpChange", 0) == 0;
        entities += n.rfind("eGameEvent_EntityHpChange", 0) == 0;
    }
    EXPECT_EQ(heroes, 1);
    EXPECT_EQ(entities, 2);
    Send("MpChange { guid: 5002 mp: 123 reason: SkillConsume }");
    EXPECT_FLOAT_EQ(Entity(kAllyHero)->Mp, 123);
    Send("NotifyHeroInfo { guid: 5002 level: 4 exp: 77 fury: 2 }");
    EXPECT_EQ(Entity(kAllyHero)->Level, 4);
    EXPECT_FLOAT_EQ(Entity(kAllyHero)->Exp, 77);
    // Hero info for a soldier stops with an error.
    Send("NotifyHeroInfo { guid: 6001 level: 4 }");
    // The Send above returns although the handler throws. The level stays 0, so the error comes
    // before anything is written.
    EXPECT_TRUE(log.Contains("Handle Error msgid: 36"));
    EXPECT_EQ(Entity(kSoldierA)->Level, 0);
}

// Repeats the same objects 500 times in one notice, with the highest number last, so the final
// values tell which row was applied and the event counts tell how often.
TEST_F(BattleStatsNoticesTest, ListsNamingOneObjectAgainApplyTheirLastRowOnce) {
    events.Listen(EGameEvent::eGameEvent_LocalPlayerHpChange);
    events.Listen(EGameEvent::eGameEvent_LocalPlayerRange);
    std::string hp = "NotifyHPInfo {", mp = "NotifyMPInfo {", fp = "NotifyAFPData { guid: 5001";
    // Ids 90001 to 90500 belong to nobody; mixed in between, they check that unknown rows do not
    // break the search for the last row of an object.
    for (int i = 1; i <= 500; ++i) {
        hp += " hpinfo { guid: 5001 curhp: " + std::to_string(i) + " maxhp: 600 } hpinfo { guid: 6001 curhp: " +
              std::to_string(i) + " maxhp: 450 } hpinfo { guid: " + std::to_string(90000 + i) + " curhp: 1 maxhp: 1 }";
        mp += " mpinfo { guid: 5001 curmp: " + std::to_string(i) + " maxmp: 300 }";
        fp += " info { type: 28 value: " + std::to_string(100 * i) + " } info { type: 5 value: " + std::to_string(i) + " }";
    }
    Send(hp + " }");
    Send(mp + " }");
    Send(fp + " }");
    // The last row of each object holds, and the windows are told once for it.
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->Hp, 500);
    // The current value is taken as sent: 500 stands although the same row gives a maximum of 450.
    // The mana below does the same with 500 over 300.
    EXPECT_FLOAT_EQ(Entity(kSoldierA)->Hp, 500);
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->Mp, 500);
    // The last entry of type 28 is 100 * 500 = 50000, and the division by 100 brings it back to
    // 500.
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->AtkDis, 500);
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->PhyAtk, 500);
    // Applying each row would have raised the event hundreds of times instead of once for each of
    // the two values.
    EXPECT_EQ(events.Count("eGameEvent_LocalPlayerHpChange"), 2);  // health and maximum
    EXPECT_EQ(events.Count("eGameEvent_LocalPlayerRange"), 1);
}

// Follows one level notice frame by frame. The routine waits between its steps, so each Frame call
// shows exactly one of them, and an extra or missing wait breaks the checks.
TEST_F(BattleStatsNoticesTest, ALevelRiseShowsItsEffectSoundAndLevelOnSuccessiveFrames) {
    events.Listen(EGameEvent::eGameEvent_AllPlayerLevel);
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_HeroLvChange);
    // Needed for the row of the local hero, whose Level is read further down.
    HeroList();
    auto hero = Entity(kLocalHero);
    // Set directly, so that the notice for level 2 is a rise and takes the path with effect and
    // sound.
    hero->Level = 1;
    const std::size_t effects = Vantrel::Effect::EffectManager::m_EffectMap.Count();
    GSToGC::LevelInfo lv;
    lv.set_guid(kLocalHero);
    lv.set_level(2);
    DispatchInNextFrame(42, lv);
    Frame();  // dispatched: waits
    EXPECT_EQ(Vantrel::Effect::EffectManager::m_EffectMap.Count(), effects);
    Frame();  // the level-up effect
    EXPECT_EQ(Vantrel::Effect::EffectManager::m_EffectMap.Count(), effects + 1);
    // The effect comes first; until the last step the hero keeps the old level and no event goes
    // out.
    EXPECT_EQ(hero->Level, 1);
    Frame();  // the sound
    EXPECT_EQ(hero->Level, 1);
    Frame();  // the level, the panels, the scoreboard and both events
    EXPECT_EQ(hero->Level, 2);
    EXPECT_EQ(Row(kLocalHero)->Level, 2);
    EXPECT_EQ(events.Names().size(), 2u);

    // An unchanged level: no effect, applied two frames after the notice.
    DispatchInNextFrame(42, lv);
    Frame();
    Frame();
    EXPECT_EQ(events.Names().size(), 2u);
    Frame();
    EXPECT_EQ(events.Names().size(), 4u);
    EXPECT_EQ(Vantrel::Effect::EffectManager::m_EffectMap.Count(), effects + 1);

    // An unknown id reaches the scoreboard and the events one frame after, with no hero.
    lv.set_guid(999);
    DispatchInNextFrame(42, lv);
    Frame();
    Frame();
    // With no entity to wait on, the event follows on the second frame and carries no hero, which
    // the recorder prints as 0.
    EXPECT_EQ(events.Count("eGameEvent_HeroLvChange(0)"), 1);
}

TEST_F(BattleStatsNoticesTest, HeroListKillsDeathsCpAndItemsReachTheScoreboard) {
    HeroList();
    ASSERT_TRUE(Row(kLocalHero) && Row(kEnemyHero));
    EXPECT_EQ(Row(kEnemyHero)->campType, EntityCampType::CampTypeB);
    for (std::uint64_t id : {kLocalHero, kEnemyHero})
        for (int slot : {0, 1, 2}) EXPECT_EQ(Row(id)->GetId(slot), 1001 + slot) << id;  // every goods entry, every hero
    Send("HeroKills { guid: 5001 kills: 2 }");
    // Both amounts are divided by 1000 and lose the remainder: 1999 becomes 1 and 600999 becomes
    // 600.
    Send("CurCP { targetguid: 5001 person_cp: 1999 team_cp: 600999 }");
    Send("HeroAssist { guid: 5001 assist: 3 }");
    Send("LastHitNum { guid: 5001 lhnum: 9 }");
    // The rest of the cooldown is in milliseconds: 2500 becomes 2.5 seconds, and the negative -5
    // is raised to 0.
    Send("NotifyGoodsInfo { guid: 5001 info { num: 1 pos: 3 tyepid: 1004 statetime: -5 } "
         "info { num: 2 pos: 4 tyepid: 1005 statetime: 2500 } }");
    // Refers to the row itself, so the checks after later notices see its current content.
    const HeroBattleInfo& me = *Row(kLocalHero);
    EXPECT_EQ(me.Kills, 2);
    EXPECT_EQ(me.Cp, 1);
    EXPECT_EQ(me.Assist, 3);
    EXPECT_EQ(me.LastHit, 9);
    EXPECT_EQ(me.GetId(4), 1005);
    auto self = Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer;
    EXPECT_FLOAT_EQ(self->Cp, 1);
    EXPECT_FLOAT_EQ(self->TeamCp, 600);
    EXPECT_EQ(*self->UserGameItems.Find(3), 1004);
    EXPECT_FLOAT_EQ(*self->UserGameItemsCoolDown.Find(3), 0);
    EXPECT_FLOAT_EQ(*self->UserGameItemsCoolDown.Find(4), 2.5f);
    auto& bag = Vantrel::GameData::PackageData::Instance();
    // Holds just the entry handled last, here slot 4 with its 2.5 seconds.
    EXPECT_EQ(bag.Seat, 4);
    EXPECT_FLOAT_EQ(bag.LastTime, 2.5f);
    // Items for a soldier stop with an error after the local bag took the first entry.
    Send("NotifyGoodsInfo { guid: 6001 info { num: 1 pos: 5 tyepid: 1001 } }");
    EXPECT_TRUE(log.Contains("Handle Error msgid: 19"));
    // The bag has slots 0 to 5: an entry for any other slot changes nothing and tells nobody.
    events.Listen(EGameEvent::eGameEvent_UpdateUserGameItems);
    // One slot past each end of the bag, 6 and -1.
    Send("NotifyGoodsInfo { guid: 5001 info { num: 1 pos: 6 tyepid: 1001 } info { num: 1 pos: -1 tyepid: 1001 } }");
    for (int slot : {6, -1}) {
        EXPECT_FALSE(self->UserGameItems.ContainsKey(slot)) << slot;
        EXPECT_EQ(me.GetId(slot), 0) << slot;
    }
    // Still the 4 from before: neither the soldier's notice, which failed, nor the two refused
    // entries got as far as this record.
    EXPECT_EQ(bag.Seat, 4);
    EXPECT_EQ(events.Count("eGameEvent_UpdateUserGameItems"), 0);
    // Empties the record, so that the exact list compared after the death holds nothing older.
    events.Clear();

    // A death: the scoreboard, the kill notice (the victim has a row), the two events.
    events.Listen(EGameEvent::eGameEvent_NotifyChangeDeaths);
    events.Listen(EGameEvent::eGameEvent_AllPlayerDeaths);
    Send("CurDeadTimes { objguid: 5003 deadtimes: 1 killer_camp: 1 reasonheroguid: 5001 herostate: 1 herotitle: 10018 }");
    EXPECT_EQ(Row(kEnemyHero)->Deaths, 1);
    // The order matters too: the change of deaths is announced before the general refresh.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"eGameEvent_NotifyChangeDeaths", "eGameEvent_AllPlayerDeaths"}));
    // Outside the battle state a death notice is read and dropped.
    SetState(Vantrel::GameState::GameStateType::GS_Over);
    Send("CurDeadTimes { objguid: 5003 deadtimes: 2 }");
    // The notice said 2, so the old value 1 shows that it was not applied.
    EXPECT_EQ(Row(kEnemyHero)->Deaths, 1);
}

TEST_F(BattleStatsNoticesTest, TheDeathTimerAndABoughtRebirth) {
    events.Listen(EGameEvent::eGameEvent_NotifyDeathEnter);
    events.Listen(EGameEvent::eGameEvent_NotifyDeathExit);
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_HeroDeathTime);
    // A fixed clock of 100000 ms makes the age of the notice exact: sent at 99750, it is 250 ms
    // old, which gives the 0.25 below.
    Vantrel::CTools::SetUtcClock([] { return Vantrel::CTools::TimePoint(std::chrono::milliseconds(100000)); });
    Send("RebornTimes { masterguid: 5001 sendtimes: 99750 gold: 150 remain_times: 12999 reborn_time: 2 }");
    auto& death = Vantrel::Ctrl::DeathCtrl::Instance();
    EXPECT_FLOAT_EQ(death.mLastTime, 12.999f);
    EXPECT_FLOAT_EQ(death.mbeforeTime, 0.25f);
    EXPECT_EQ(death.mMoney, 150);
    EXPECT_EQ(death.mRecoveryNums, 2);
    // The window keeps the fraction (12.999), while this record takes whole seconds, cut and not
    // rounded: 12999 ms gives 12.
    EXPECT_EQ(Vantrel::GameData::PlayerPersonData::Instance().DeathTime, 12);
    Send("RebornSuccess { guid: 5001 }");
    EXPECT_EQ(Vantrel::GameData::PlayerPersonData::Instance().DeathTime, 0);
    // Spectating: no death window, the record and its event still go out.
    Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer.reset();
    Send("RebornTimes { masterguid: 5003 sendtimes: 99750 remain_times: 5000 }");
    EXPECT_EQ(Vantrel::GameData::PlayerPersonData::Instance().DeathTime, 5);
    std::vector<std::string> names;
    // Cuts off the printed arguments, since the hero events carry a value that cannot be
    // predicted. A name without a bracket is kept whole, because substr accepts npos as a length.
    for (const std::string& n : events.Names()) names.push_back(n.substr(0, n.find('(')));
    // Two events for the timer, two for the rebirth, and only one for the timer seen as a
    // spectator, where the enter event is missing.
    EXPECT_EQ(names, (std::vector<std::string>{"eGameEvent_NotifyDeathEnter", "eGameEvent_HeroDeathTime",
                                               "eGameEvent_NotifyDeathExit", "eGameEvent_HeroDeathTime",
                                               "eGameEvent_HeroDeathTime"}));
    // The clock is static and would stay frozen for later tests. The checks above do not leave the
    // test on failure, so this line is still reached.
    Vantrel::CTools::SetUtcClock(nullptr);
}

TEST_F(BattleStatsNoticesTest, ResultsFillTheSettlementAndTheAccount) {
    Send(R"(BroadcastBatteleRes { ifwin: true
      resinfo { objguid: 5001 heroid: 10002 nickname: "Ranger" curlevel: 2 killtimes: 1 totalcp: 300999 camgpid: 1 }
      resinfo { objguid: 5003 heroid: 10003 nickname: "Mira" curlevel: 1 deadtimes: 1 totalcp: 90000 camgpid: 2 } })");
    auto& score = Vantrel::Ctrl::ScoreCtrl::Instance();
    // Fatal, because the rows are indexed right after it.
    ASSERT_EQ(score.mListMentDate.size(), 2u);
    // Shown in thousands without the remainder: 300999 gives 300.
    EXPECT_EQ(score.mListMentDate[0].mTotalcp, 300);
    EXPECT_EQ(score.mListMentDate[1].mCamp, EntityCampType::CampTypeB);
    EXPECT_EQ(Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer->StateSituation, GameDefine::SITUATION::WIN);
    // A list longer than the screen: the first three of each camp and the local hero's row (its
    // last) are kept, the rest (and rows of no camp) are not.
    std::string many = "BroadcastBatteleRes { ifwin: true";
    // Camps run 1, 2, 3 by turns, so N0 has camp 1, N1 camp 2 and N2 camp 3.
    for (int i = 0; i < 5000; ++i)
        many += " resinfo { objguid: " + std::to_string(8000 + i) + " nickname: \"N" + std::to_string(i) +
                "\" camgpid: " + std::to_string(1 + i % 3) + " }";
    // A thousand earlier rows for the local hero with 4000, then one with 5000: only that last one
    // may be kept, which the value 5 proves further down.
    for (int i = 0; i < 1000; ++i) many += " resinfo { objguid: 5001 nickname: \"Ranger\" totalcp: 4000 camgpid: 1 }";
    many += " resinfo { objguid: 5001 nickname: \"Ranger\" totalcp: 5000 camgpid: 1 } }";
    Send(many);
    std::vector<std::string> kept;
    for (const auto& row : score.mListMentDate) kept.push_back(row.mNickName);
    // Camps 1 and 3 count as one side: it keeps N0, N2 and N3, while camp 2 keeps N1, N4 and N7.
    // The rows stay in the order of the list, and the local hero's comes on top of the three for
    // its side.
    EXPECT_EQ(kept, (std::vector<std::string>{"N0", "N1", "N2", "N3", "N4", "N7", "Ranger"}));
    EXPECT_EQ(score.mListMentDate.back().mTotalcp, 5);
    Send("BroadcastBattelePersonalRes { got_gold: 120 old_lv: 3 old_exp: 150 cur_lv: 4 cur_exp: 20 got_exp: 170 }");
    EXPECT_EQ(score.mGotGole, 120);
    EXPECT_EQ(score.mGotExp, 170);
    // The account takes the new level and experience (4 and 20); the old values in the notice do
    // not go there.
    EXPECT_EQ(Vantrel::Model::GameUserModel::Instance().UserLevel, 4);
    EXPECT_EQ(Vantrel::Model::GameUserModel::Instance().GameUserExp, 20);
    // Spectating, both are dropped unread.
    Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer.reset();
    Send("BroadcastBatteleRes { ifwin: false }");
    Send("BroadcastBattelePersonalRes { got_gold: 1 }");
    // Six rows and the local hero from the long list: a result that had been read would have
    // replaced them with an empty list.
    EXPECT_EQ(score.mListMentDate.size(), 7u);
    EXPECT_EQ(score.mGotGole, 120);
}

TEST_F(BattleStatsNoticesTest, InformationNoticesFeedTheScoreboardClockAndCountdown) {
    events.Listen(EGameEvent::eGameEvent_BattleInfoEnter);
    events.Listen<std::int64_t>(EGameEvent::eGameEvent_BattleTimeDownEnter);
    events.Listen(EGameEvent::eGameEvent_HeroAttributesInfo);
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_SkillUpLvChange);
    // Even an empty list raises eGameEvent_BattleInfoEnter, hence the two entries for it in the
    // expected names.
    Send("NotifyHerosInfo { }");
    Send(R"(NotifyHerosInfo { info { camgpid: 1 guid: 5002 herolv: 3 nickname: "Dorn" lasthit: 4 heroid: 10001
                              goods { grid: 2 goodid: 1003 } goods { grid: 0 goodid: 1001 } } })");
    // HeroList was not called in this test, so the row can only have been made by the notice.
    ASSERT_TRUE(Row(kAllyHero));
    EXPECT_EQ(Row(kAllyHero)->LastHit, 4);
    EXPECT_EQ(Row(kAllyHero)->GetId(2), 1003);
    // Milliseconds become whole seconds, cut toward zero: 5999 gives 5 and -1500 gives -1, not -2.
    for (const char* delay : {"5999", "-1500"}) Send(std::string("BattleDelayTime { delayTime: ") + delay + " }");
    // The guid belongs to nobody; the attributes are stored and announced all the same.
    Send("HeroAttributes { guid: 999 PlayerSpeed: 350 PhysicDef: 0 }");
    EXPECT_EQ(BattleingData::Instance().PlayerSpeed, 350);
    Send("NotifySkillUpLv { guid: 6001 skillpos: 1 skillid: 2 }");  // a soldier: nothing
    Send("NotifySkillUpLv { guid: 5002 skillpos: 1 skillid: 100102 }");
    std::vector<std::string> names;
    // Only the skill event carries an unpredictable argument and is shortened. The countdown keeps
    // its text, since its number is part of the check.
    for (const std::string& n : events.Names()) names.push_back(n.rfind("eGameEvent_SkillUpLvChange", 0) == 0 ? "skill" : n);
    EXPECT_EQ(names, (std::vector<std::string>{"eGameEvent_BattleInfoEnter", "eGameEvent_BattleInfoEnter",
                                               "eGameEvent_BattleTimeDownEnter(5)", "eGameEvent_BattleTimeDownEnter(-1)",
                                               "eGameEvent_HeroAttributesInfo", "skill"}));
}

TEST_F(BattleStatsNoticesTest, ADestroyedBuildingIsAnnouncedByTheKillersSide) {
    HeroList();
    // The battle spawns no building, so a tower of camp 2 is put together by hand. Its type and
    // kind are set before AddEntity makes it findable as guid 3.
    auto tower = Vantrel::GameEntity::EntityManager::Instance->HandleCreateEntity(3, EntityCampType::CampTypeB);
    tower->ObjTypeID = 22002;
    tower->entityType = Vantrel::GameEntity::EntityType::Building;
    Vantrel::GameEntity::EntityManager::Instance->AddEntity(3, tower);
    auto& messages = Vantrel::MsgInfoManager::Instance();
    // Replaces the empty table written in SetUp; it has to be there before the first notice asks
    // for its sentence.
    WriteResource("Config/MsgCfg.xml", R"(<MsgCfg><info id="10005"><type>4</type><content>ours {0} {1}</content>
      <effect>0</effect></info><info id="10006"><type>4</type><content>theirs {0} {1}</content><effect>0</effect></info></MsgCfg>)");
    Send("BroadcastBuildingDestory { buildingguid: 3 killer_guid: 5001 killer_camp: 1 }");
    Send("BroadcastBuildingDestory { buildingguid: 3 killer_guid: 5003 killer_camp: 2 }");
    // An unknown killer is logged and gives no message, which is why the queue below holds one
    // entry and not two.
    Send("BroadcastBuildingDestory { buildingguid: 3 killer_guid: 999 killer_camp: 2 }");
    EXPECT_TRUE(log.Contains("null entity!"));
    ASSERT_TRUE(messages.data);
    // The first message is taken up at once and becomes the current one. Camp 1 is the local
    // hero's side, so it uses the sentence for ours.
    EXPECT_EQ(messages.data->ReadXml, "ours {0} {1}");
    EXPECT_EQ(messages.data->NameKill, "Ranger");
    // The victim's name comes from the tables through the tower's type id, as the tower was never
    // given one.
    EXPECT_EQ(messages.data->NameDeath, "Arrow Tower");
    // The second message waits here while the first is current; its killer is from camp 2, so it
    // carries the other sentence.
    ASSERT_EQ(messages.KillMsgQueue.size(), 1u);
    EXPECT_EQ(messages.KillMsgQueue.front().ReadXml, "theirs {0} {1}");
}

}  // namespace

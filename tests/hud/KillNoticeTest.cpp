// Kill notices: what a hero's death queues, the bounded queue, and the banner clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleingData.h"
#include "battle/EntityManager.h"
#include "battle/MsgInfoManager.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "testkit/GameUiFixture.h"

using Vantrel::MsgInfoManager;
using Kind = Vantrel::MsgInfoManager::eKillMsgType;
using Title = GameDefine::EHeroKillTitle;
using Vantrel::GameEntity::EntityCampType;

namespace {

class KillNoticeTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();  // hero-select rows, the kill sentences 10008/10009, the titles, the banner
        Vantrel::GameObjectPool::Instance().Clear();
        Reset();
        auto& board = BattleingData::Instance();
        for (std::uint64_t id : {11u, 12u, 21u})
            Vantrel::GameEntity::EntityManager::AllEntitys.Set(
                id, std::make_shared<Vantrel::GameEntity::Ientity>(id, EntityCampType::CampTypeA));
        board.AddInitPlayer(11, "Ann", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 10001);
        board.AddInitPlayer(12, "Bob", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 10002);
        board.AddInitPlayer(21, "Cid", 0, 0, 0, 1, 0, EntityCampType::CampTypeB, 10003);
    }
    void TearDown() override {
        Reset();
        BattleingData::Instance().ClearAllBattleData();
        Vantrel::GameEntity::EntityManager::AllEntitys.Clear();
        Vantrel::GameObjectPool::Instance().Clear();
        GameUiFixture::TearDown();
    }
    static void Reset() {
        MsgInfoManager& m = mgr();
        m.RemoveKillMsg();
        m.data.reset();
        MsgInfoManager::isPlayEffect = true;
        MsgInfoManager::EffectTime = 0;
        m.startTime = 0;
    }
    static MsgInfoManager& mgr() { return MsgInfoManager::Instance(); }
    // The notice on screen and the waiting ones, as "kind aced killer victim".
    static std::vector<std::string> Notices() {
        std::vector<std::string> out;
        auto text = [](const MsgInfoManager::KillsDate& d) {
            return std::to_string(static_cast<int>(d.KillsType)) + (d.isAced ? " aced " : " ") + d.NameKill + " " +
                   d.NameDeath;
        };
        if (mgr().data) out.push_back(text(*mgr().data));
        for (const auto& d : mgr().KillMsgQueue) out.push_back(text(d));
        return out;
    }
};

TEST_F(KillNoticeTest, AHerosDeathNamesItsKillerOrTheForcesThatKilledIt) {
    struct Case {
        int state, camp;
        std::uint64_t victim, killer;
        bool aced;
        std::vector<std::string> want;
    } cases[] = {
        {1, 1, 21, 11, false, {"1 Ann Cid"}},
        {3, 1, 21, 11, true, {"3 aced Ann Cid", "3 Ann Cid"}},       // aced first
        {1, -1, 21, 0, false, {"0 Neutral forces Cid"}},             // neutral monsters
        {1, 1, 21, 999, false, {"0 Wizard forces Cid"}},              // a tower of camp 1
        {1, 2, 11, 999, false, {"0 Undead forces Ann"}},              // a tower of camp 2
        {1, 1, 999, 11, false, {}},                                   // a victim without a row: no banner
    };
    for (const Case& c : cases) {
        Reset();
        mgr().SetKillDeathPlayer(static_cast<std::uint8_t>(c.state), c.camp, c.victim, c.killer, c.aced, Title::eNoneTitel);
        EXPECT_EQ(Notices(), c.want) << c.state << " " << c.camp << " " << c.killer;
    }
    // The neutral sentence comes from message 10009 with the names filled in.
    Reset();
    mgr().SetKillDeathPlayer(1, -1, 21, 0, false, Title::eMegaKill);
    ASSERT_TRUE(mgr().data && mgr().data->msgkill && mgr().data->msgkill->root);
    const auto& banner = *mgr().data->msgkill;
    EXPECT_FALSE(banner.NameLabelKill->gameObject()->activeSelf());
    EXPECT_NE(banner.NameDate->text().find("Neutral forces"), std::string::npos);
    EXPECT_NE(banner.NameDate->text().find("Cid"), std::string::npos);
    EXPECT_TRUE(banner.SerialKill->gameObject()->activeSelf());
}

TEST_F(KillNoticeTest, AtMostSixWaitAndEachBannerStaysThreeOrFourSeconds) {
    for (int i = 0; i < 8; ++i) mgr().SetKills(Kind::eKillNormal, false, "k" + std::to_string(i), "v", "", Title::eNoneTitel);
    EXPECT_EQ(Notices().size(), 7u);  // the first shows, six wait, the eighth is dropped
    EXPECT_EQ(mgr().data->NameKill, "k0");
    // The banner clock ticks once a second of game time. A banner that starts on a tick is up
    // for 4 s; one that starts after a pause is counted down from the next frame: about 3 s.
    std::vector<std::pair<std::string, double>> changes;
    auto run = [&](double seconds) {
        const double end = clock_->Now() + seconds - 1e-9;
        while (clock_->Now() < end) {
            Step(0.1);
            mgr().Update();
            const std::string now = mgr().data ? mgr().data->NameKill : "-";
            if (changes.empty() || changes.back().first != now) changes.emplace_back(now, clock_->Now());
        }
    };
    mgr().RemoveKillMsg();
    mgr().SetKills(Kind::eKillNormal, false, "a", "v", "", Title::eNoneTitel);  // queued behind k0
    run(12);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].first, "k0");
    EXPECT_EQ(changes[1].first, "a");
    EXPECT_NEAR(changes[2].second - changes[1].second, 4.0, 0.05);  // followed k0 directly
    EXPECT_EQ(changes[2].first, "-");
    EXPECT_GE(Vantrel::GameObjectPool::Instance().IdleCount(MsgInfoManager::MsgKill::res), 1u);
    mgr().SetKills(Kind::eKillNormal, false, "b", "v", "", Title::eNoneTitel);
    const double shownAt = clock_->Now();
    changes.clear();
    run(6);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].first, "-");
    EXPECT_NEAR(changes[1].second - shownAt, 3.1, 0.05);  // after a pause
}

}  // namespace

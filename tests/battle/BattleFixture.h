/*
 * Builds a small battle world around each test. SetUp writes config rows and prefabs as resources,
 * then creates the two managers, and TearDown undoes this in roughly the opposite order. SpawnNpc
 * and SpawnHero take an entity through creation, model, registration and first state, using the
 * ids and model names those resources define. The static collections and Instance pointers outlive
 * a test, so both ends of the fixture reset them. Derived fixtures change the content by
 * overriding the virtual writers, which SetUp calls.
 */
#pragma once
// A stepped engine with the battle world's managers, small config tables (two heroes, a
// soldier, a monster, a tower, a base, a shop), entity models with their anchor points, and
// everything static the battle world keeps emptied before and after each test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityFSM.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "config/ConfigReader.h"
#include "core/GameObjectPool.h"
#include "core/GameState/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/GameComponents.h"
#include "hud/XueTiaoManager.h"
#include "hud/XueTiaoUI.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "ui/GameUserModel.h"

namespace battletest {

using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::Ientity;
using Vantrel::GameEntity::Iplayer;
using Vantrel::GameEntity::Iselfplayer;
using Vantrel::GameEntity::NpcManager;
using Vantrel::GameEntity::PlayerManager;
namespace FSM = Vantrel::FSM;

// One row of a config table: <info un32ID="id"><k>v</k>…</info>.
inline std::string Row(int id, std::initializer_list<std::pair<const char*, std::string>> cells) {
    // Keys and values go in unescaped, so a cell must not hold markup characters. Cells keep the
    // order of the list.
    std::string s = "<info un32ID=\"" + std::to_string(id) + "\">";
    for (const auto& [k, v] : cells) s += "<" + std::string(k) + ">" + v + "</" + k + ">";
    return s + "</info>\n";
}

// Config ids of the fixture's tables.
constexpr int kHeroA = 10001;       // model "Warrior"
constexpr int kHeroB = 10002;       // model "Mage"
constexpr int kSoldier = 20001;     // model "Soldier", attack speed 500
constexpr int kMonster = 20002;     // model "Wolf", hit lines
constexpr int kTower = 20003;       // building, model "Tower"
constexpr int kBase = 21006;        // home base, model "Base"
constexpr int kShop = 20004;        // shop building, model "Shop"
// Shares the model name "Soldier" with kSoldier, so one prefab serves both rows.
constexpr int kSlowSoldier = 20005; // soldier, attack speed 0
constexpr std::uint64_t kLocalAccount = 900;

// One NPC row: the fields the battle world reads.
struct NpcRow {
    // NpcRows fills this struct by position, so a field inserted or moved here shifts the values
    // of the rows there. The first three fields have no default and must be given.
    int id;
    std::string name;
    int type;
    int cate = 0;
    int attackSpeed = 0;
    int shopId = 0;
    std::string deathSound = "0";
    // Text rather than numbers, because one cell may hold a comma-separated list: the Wolf row
    // pairs two rates with two names in script1.
    std::string script1Rate = "0";
    std::string script1 = "0";
    // Written through std::to_string, which gives a float six decimals: 50 reaches the table as
    // 50.000000, and moveSpeed likewise.
    float collide = 50;
    int canLock = 1;
    float moveSpeed = 300;
    int canControl = 0;
    int skill3 = 0, skill4 = 0, headPhoto = 0;
};

// The numeric id is the row's key and the name goes into szNOStr; HeroXml has these two the other
// way round. Fields that NpcRow lacks, such as the lock radius, are the same for every NPC.
inline std::string NpcXml(const NpcRow& r) {
    auto e = [](const char* n, const std::string& v) { return "<" + std::string(n) + ">" + v + "</" + n + ">"; };
    return "<info un32ID=\"" + std::to_string(r.id) + "\">" + e("szNOStr", r.name) +
           e("eNpcType", std::to_string(r.type)) + e("eNpcChildType", std::to_string(r.cate)) +
           e("n32CollideRadius", std::to_string(r.collide)) + e("un32DeathSould", r.deathSound) +
           e("un32ShopID", std::to_string(r.shopId)) + e("n32AttackSpeed", std::to_string(r.attackSpeed)) +
           e("n32IsLocked", std::to_string(r.canLock)) + e("n32MoveSpeed", std::to_string(r.moveSpeed)) +
           e("n32BaseMoveSpeedScaling", "1000") + e("n32LockRadius", "1200") + e("n32Script1Rate", r.script1Rate) +
           e("un32Script1", r.script1) + e("bIfCanControl", std::to_string(r.canControl)) +
           e("un32SkillType3", std::to_string(r.skill3)) + e("un32SkillType4", std::to_string(r.skill4)) +
           e("HeadPhoto", std::to_string(r.headPhoto)) + e("un32SkillType1", "200101") + "</info>\n";
}

// The row's key is the name and szNOStr carries the number. Skill ids are offsets from skillBase:
// 100100 gives 100101, 100111, 100121 and 100131. The two heroes' bases lie 100 apart, so their
// ids do not overlap. Radius keys are spelled differently from those in NpcXml.
inline std::string HeroXml(int id, const std::string& name, int skillBase) {
    auto e = [](const char* n, const std::string& v) { return "<" + std::string(n) + ">" + v + "</" + n + ">"; };
    return "<info un32ID=\"" + name + "\">" + e("szNOStr", std::to_string(id)) + e("n32CollideRadious", "80") +
           e("n32LockRadious", "1000") + e("un32WalkSound", name + "_walk") + e("un32DeathSould", name + "_death") +
           e("n32BaseMoveSpeed", "340") + e("n32BaseMoveSpeedScaling", "1000") +
           e("un32SkillType1", std::to_string(skillBase + 1)) + e("un32SkillType2", std::to_string(skillBase + 11)) +
           e("un32SkillType3", std::to_string(skillBase + 21)) + e("un32SkillType4", std::to_string(skillBase + 31)) +
           e("un32SkillType5", "0") + e("n32RandomAttack", "attack1,attack2") + "</info>\n";
}

// A model prefab with the three anchor points and a collider.
inline std::string ModelPrefab(const std::string& name, bool withShadow = false) {
    // The anchors are direct children, at heights 1, 2 and 1.5 above the model's origin, and are
    // looked up by these names.
    std::string s = "<Object name=\"" + name + "\">\n"
                    "  <Object name=\"hitpoint\" position=\"0,1,0\"/>\n"
                    "  <Object name=\"buffpoint\" position=\"0,2,0\"/>\n"
                    "  <Object name=\"point\" position=\"0,1.5,0\"/>\n";
    if (withShadow) s += "  <Object name=\"shadow(Clone)\"/>\n";
    return s + "</Object>\n";
}

// A derived SetUp calls this one first and a derived TearDown calls it last, so the world exists
// for as long as the derived members use it.
class BattleFixture : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
        // Emptied before WriteTables, so rows held from an earlier test cannot stand in for the
        // ones written below.
        ConfigReader::ClearAllTablesForTesting();
        ResetStatics();
        WriteTables();
        WriteModels();
        // Created after the tables and models are written, so nothing a manager does can come
        // before its data.
        players_ = std::make_unique<PlayerManager>();
        npcs_ = std::make_unique<NpcManager>();
        // Makes kLocalAccount the local account, so a hero spawned for it counts as the player's
        // own.
        Vantrel::Model::GameUserModel::Instance().GameUserGUID = kLocalAccount;
    }

    void TearDown() override {
        // Comes first, while the managers and the engine are still there for anything that goes
        // away with the entries.
        ResetStatics();
        players_.reset();
        npcs_.reset();
        // The managers are destroyed by now, so the static pointers are nulled to keep the next
        // test from reaching a dead one.
        EntityManager::Instance = nullptr;
        PlayerManager::Instance = nullptr;
        NpcManager::Instance = nullptr;
        Vantrel::Model::GameUserModel::Instance().GameUserGUID = 0;
        ConfigReader::ClearAllTablesForTesting();
        EngineFixture::TearDown();
    }

    // Static collections survive the fixture object; a guid such as 5001 is used by several tests
    // and must not find an earlier test's entity.
    static void ResetStatics() {
        EntityManager::AllEntitys.Clear();
        EntityManager::homeBaseList.clear();
        Vantrel::Effect::EffectManager::m_EffectMap.Clear();
        Vantrel::Skill::BuffManager::Instance().buffDict.Clear();
        SceneSoundManager::Instance().sceneSound.Clear();
        Vantrel::GameObjectPool::Instance().Clear();
    }

    // To change only the NPCs, override NpcRows; override this one to replace the hero table too.
    virtual void WriteTables() {
        std::string npc;
        for (const NpcRow& r : NpcRows()) npc += NpcXml(r);
        WriteResource("Config/NPCCfg.xml", "<NPCCfg>\n" + npc + "</NPCCfg>\n");
        WriteResource("Config/HeroCfg.xml",
                      "<herocfg>\n" + HeroXml(kHeroA, "Warrior", 100100) + HeroXml(kHeroB, "Mage", 100200) + "</herocfg>\n");
    }

    virtual std::vector<NpcRow> NpcRows() {
        // Values follow NpcRow's field order: in the Shop row 12 is cate, 0 attackSpeed and 7
        // shopId. Trailing fields left out keep their defaults, so Base has attackSpeed 0.
        return {
            NpcRow{kSoldier, "Soldier", 2, 0, 500},
            NpcRow{kMonster, "Wolf", 1, 3, 0, 0, "wolf_death", "90050,90050", "wolf_a,wolf_b"},
            NpcRow{kTower, "Tower", 3, 13, 0, 0, "tower_death"},
            NpcRow{kBase, "Base", 3, 11},
            NpcRow{kShop, "Shop", 3, 12, 0, 7},
            NpcRow{kSlowSoldier, "Soldier", 2, 0, 0},
        };
    }

    virtual void WriteModels() {
        for (const char* name : {"Warrior", "Mage", "Soldier", "Wolf", "Tower", "Base", "Shop"})
            WriteResource(std::string("Monsters/") + name + ".prefab", ModelPrefab(name));
        WriteResource("effect/shadow/shadow.prefab", "<Object name=\"shadow\"/>");
        // Three kinds in two colours make six prefabs. Hero plates are written apart because they
        // carry XueTiaoPlayer instead of XueTiaoUI, and the creeps' plate has no colour in its
        // name.
        for (const char* kind : {"SoldierLifePlate", "TowerLifePlate", "Summoned"})
            for (const char* colour : {"Green", "Red"})
                WriteResource(std::string("Guis/Play/") + kind + colour + ".prefab",
                              "<Object name=\"plate\"><Component type=\"XueTiaoUI\"/></Object>");
        for (const char* colour : {"Green", "Red"})
            WriteResource(std::string("Guis/Play/HeroLifePlate") + colour + ".prefab",
                          "<Object name=\"plate\"><Component type=\"XueTiaoPlayer\"/></Object>");
        WriteResource("Guis/Play/CreepsLifePlate.prefab", "<Object name=\"plate\"><Component type=\"XueTiaoUI\"/></Object>");
    }

    // The plate manager of the battle HUD.
    XueTiaoManager* AddPlateManager() {
        // SetUp does not call this; a test that checks life plates calls it before spawning.
        return engine::GameObject::Create("XueTiaoRoot")->AddComponent<XueTiaoManager>();
    }

    // An NPC record created, given a model and registered as the appear handler does.
    std::shared_ptr<Ientity> SpawnNpc(std::uint64_t guid, int typeId, EntityCampType camp,
                                      engine::Vector3 pos = {}, engine::Vector3 dir = {1, 0, 0}) {
        auto e = npcs_->HandleCreateEntity(guid, camp);
        e->EntityCamp = camp;
        // CreateEntityModel is passed no type id, so the entity must carry its type and camp
        // before that call.
        e->ObjTypeID = static_cast<std::uint32_t>(typeId);
        npcs_->CreateEntityModel(e, guid, dir, pos);
        e->GameObjGUID = guid;
        npcs_->AddEntity(guid, e);
        e->InitWhenCreateModel();
        e->OnCreateShadow();
        // Both server positions start at pos, so the entity has no distance to catch up when it
        // enters its first state.
        e->GOSSI()->sServerBeginPos = e->GOSSI()->sServerSyncPos = pos;
        // Position and direction are stored before the state change, so the free state starts from
        // them.
        e->EntityFSMChangedata(pos, dir);
        e->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
        return e;
    }

    // A hero of `account` (the local hero for kLocalAccount).
    std::shared_ptr<Iplayer> SpawnHero(std::uint64_t guid, std::uint64_t account, int heroId, EntityCampType camp,
                                       engine::Vector3 pos = {}, engine::Vector3 dir = {1, 0, 0}) {
        std::shared_ptr<Iplayer> hero;
        // An account seen before gets its existing hero back, so a second call for it gives the
        // same record a new model and guid rather than a second player.
        if (auto* known = players_->AccountDic.Find(account)) hero = *known;
        if (!hero) {
            hero = players_->HandleCreateEntity(account, camp);
            hero->ObjTypeID = static_cast<std::uint32_t>(heroId);
            players_->AddAccount(account, hero);
        }
        // Camp and type are set again for a reused hero, which may return with other values than
        // it was created with.
        hero->EntityCamp = camp;
        hero->ObjTypeID = static_cast<std::uint32_t>(heroId);
        players_->CreateEntityModel(hero, guid, dir, pos);
        hero->GameObjGUID = guid;
        players_->AddEntity(guid, hero);
        hero->InitWhenCreateModel();
        hero->OnCreateShadow();
        hero->GOSSI()->sServerBeginPos = hero->GOSSI()->sServerSyncPos = pos;
        hero->EntityFSMChangedata(pos, dir);
        hero->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
        return hero;
    }

    // Needs an entity whose model exists; realObject is dereferenced unchecked.
    static engine::Vector3 ModelPos(const Ientity& e) { return e.realObject->transform()->position(); }

    std::unique_ptr<PlayerManager> players_;
    std::unique_ptr<NpcManager> npcs_;
    // A member, so it exists from before SetUp until after TearDown.
    testkit::LogCapture log_;
};

}  // namespace battletest

// The notices that feed the battle's information panels: scoreboard rows and goods,
// assists and last hits, the hero attribute sheet, the battle clock, the countdown before a
// battle, a skill's new level and the rebirth signal.
#include <cstddef>
#include <string>

#include "GSToGC.pb.h"
#include "battle/BattleingData.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameTimeData.h"
#include "game/handlers/BattleHandlerSupport.h"
#include "hud/BattleInfoCtrl.h"
#include "hud/GamePlayCtrl.h"
#include "hud/PlayerSkillData.h"
#include "net/CGLCtrl_GameLogic.h"

using namespace Vantrel::Network::BattleHandlers;
using GameDefine::BattleDataType;
using Vantrel::GameEntity::EntityCampType;

int CGLCtrl_GameLogic::OnNetMsg_NotifyHerosInfo(const GSToGC::NotifyHerosInfo& msg) {
    const GSToGC::NotifyHerosInfo* pMsg = &msg;
    BattleingData& board = BattleingData::Instance();
    // The first hero the tables lack is logged as one alone would be; the rest of the list's
    // are counted in one more line, so that a long list of them costs no line a row.
    // So are the items refused for a slot the bag does not have.
    std::size_t unknown = 0, refused = 0;
    std::int32_t firstRefused = 0;
    for (const auto& row : pMsg->info()) {
        const auto guid = static_cast<std::uint64_t>(row.guid());
        if (!board.AddInitPlayer(guid, row.nickname(), row.killnum(), row.deadtimes(), row.asstimes(), row.herolv(),
                                 row.lasthit(), GameDefine::GameMethod::GetEntityCamp(row.camgpid()),
                                 static_cast<std::int32_t>(row.heroid()), unknown > 0))
            ++unknown;
        for (const auto& goods : row.goods()) {
            if (board.AddPlayer(guid, 0, BattleDataType::Goods, goods.grid(), goods.goodid(), refused > 0)) continue;
            if (refused++ == 0) firstRefused = goods.grid();
        }
    }
    if (unknown > 1)
        Debugger::LogError(std::string(BattleingData::kUnknownHeroLine) + ", and " + std::to_string(unknown - 1) +
                           " more of the list");
    if (refused > 1)
        Debugger::LogError(BattleingData::RefusedSlotLine(firstRefused) + ", and " + std::to_string(refused - 1) +
                           " more of the list");
    Vantrel::Ctrl::BattleInfoCtrl::Instance().Enter();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroAssist(const GSToGC::HeroAssist& msg) {
    const GSToGC::HeroAssist* pMsg = &msg;
    BattleingData::Instance().AddPlayer(pMsg->guid(), pMsg->assist(), BattleDataType::Assist, 0, 0);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerAssist);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurLastHitNum(const GSToGC::LastHitNum& msg) {
    const GSToGC::LastHitNum* pMsg = &msg;
    BattleingData::Instance().AddPlayer(pMsg->guid(), pMsg->lhnum(), BattleDataType::LastHit, 0, 0);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroAttributes(const GSToGC::HeroAttributes& msg) {
    const GSToGC::HeroAttributes* pMsg = &msg;
    BattleingData& board = BattleingData::Instance();
    board.PlayerSpeed = pMsg->playerspeed();
    board.AttackInterval = pMsg->attackinterval();
    board.AttackRange = pMsg->attackrange();
    board.ResurgenceTime = pMsg->resurgencetime();
    board.PhysicAttack = pMsg->physicattack();
    board.SpellsAttack = pMsg->spellsattack();
    board.PhysicDef = pMsg->physicdef();
    board.SpellsDef = pMsg->spellsdef();
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroAttributesInfo);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleSpanTime(const GSToGC::BattleSpanTime& msg) {
    const GSToGC::BattleSpanTime* pMsg = &msg;
    GameTimeData::Instance().UpdatePlayTime(pMsg->spantime());
    EventCenter::Broadcast<std::int64_t>(EGameEvent::eGameEvent_GameStartTime, pMsg->spantime());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleDelayTime(const GSToGC::BattleDelayTime& msg) {
    const GSToGC::BattleDelayTime* pMsg = &msg;
    // Whole seconds, truncated toward zero.
    Vantrel::Ctrl::GamePlayCtrl::Instance().BattleDelayTimeBegin(pMsg->delaytime() / 1000);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillUpLv(const GSToGC::NotifySkillUpLv& msg) {
    const GSToGC::NotifySkillUpLv* pMsg = &msg;
    std::shared_ptr<Iplayer> player = AsPlayer(FindEntity(pMsg->guid()));
    if (!player) return 0;
    Vantrel::GameData::PlayerSkillData::Instance().SetPlayerSkillInfo(player, static_cast<int>(pMsg->skillpos()),
                                                                      static_cast<int>(pMsg->skillid()));
    EventCenter::Broadcast(EGameEvent::eGameEvent_SkillUpLvChange, player);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroReborn() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroReborn);
    return 0;
}

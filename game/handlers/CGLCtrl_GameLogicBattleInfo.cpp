// The notices that feed the battle's information panels: scoreboard rows and goods,
// assists and last hits, the hero attribute sheet, the battle clock, the countdown before a
// battle, a skill's new level and the rebirth signal.
#include "GSToGC.pb.h"
#include "core/EventCenter.h"
#include "core/GameTimeData.h"
#include "core/GameMethod.h"
#include "hud/BattleInfoCtrl.h"
#include "hud/GamePlayCtrl.h"
#include "hud/PlayerSkillData.h"
#include "game/handlers/BattleHandlerSupport.h"
#include "battle/BattleingData.h"
#include "net/CGLCtrl_GameLogic.h"

using namespace Vantrel::Network::BattleHandlers;
using GameDefine::BattleDataType;
using Vantrel::GameEntity::EntityCampType;

int CGLCtrl_GameLogic::OnNetMsg_NotifyHerosInfo(Stream stream) {
    const GSToGC::NotifyHerosInfo* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    BattleingData& board = BattleingData::Instance();
    for (const auto& row : pMsg->info()) {
        const auto guid = static_cast<std::uint64_t>(row.guid());
        board.AddInitPlayer(guid, row.nickname(), row.killnum(), row.deadtimes(), row.asstimes(), row.herolv(),
                            row.lasthit(), GameDefine::GameMethod::GetEntityCamp(row.camgpid()),
                            static_cast<std::int32_t>(row.heroid()));
        for (const auto& goods : row.goods()) board.AddPlayer(guid, 0, BattleDataType::Goods, goods.grid(), goods.goodid());
    }
    Vantrel::Ctrl::BattleInfoCtrl::Instance().Enter();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroAssist(Stream stream) {
    const GSToGC::HeroAssist* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    BattleingData::Instance().AddPlayer(pMsg->guid(), pMsg->assist(), BattleDataType::Assist, 0, 0);
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerAssist);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurLastHitNum(Stream stream) {
    const GSToGC::LastHitNum* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    BattleingData::Instance().AddPlayer(pMsg->guid(), pMsg->lhnum(), BattleDataType::LastHit, 0, 0);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroAttributes(Stream stream) {
    const GSToGC::HeroAttributes* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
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

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleSpanTime(Stream stream) {
    const GSToGC::BattleSpanTime* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    GameTimeData::Instance().UpdatePlayTime(pMsg->spantime());
    EventCenter::Broadcast<std::int64_t>(EGameEvent::eGameEvent_GameStartTime, pMsg->spantime());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleDelayTime(Stream stream) {
    const GSToGC::BattleDelayTime* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // Whole seconds, truncated toward zero.
    Vantrel::Ctrl::GamePlayCtrl::Instance().BattleDelayTimeBegin(pMsg->delaytime() / 1000);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillUpLv(Stream stream) {
    const GSToGC::NotifySkillUpLv* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    std::shared_ptr<Iplayer> player = AsPlayer(FindEntity(pMsg->guid()));
    if (!player) return 0;
    Vantrel::GameData::PlayerSkillData::Instance().SetPlayerSkillInfo(player, static_cast<int>(pMsg->skillpos()),
                                                                      static_cast<int>(pMsg->skillid()));
    EventCenter::Broadcast(EGameEvent::eGameEvent_SkillUpLvChange, player);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroReborn(Stream /*stream*/) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroReborn);
    return 0;
}

/*
 * Passes calls on in one of two directions: health, mana, passive skill, countdown and open or
 * close notices go out as EventCenter broadcasts, while battle info and skill use go to
 * CGLCtrl_GameLogic as requests.
 */
#include "hud/GamePlayCtrl.h"

#include "battle/PlayerManager.h"
#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void GamePlayCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_GamePlayEnter); }

void GamePlayCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_GamePlayExit); }

void GamePlayCtrl::AskBattleInfo() { CGLCtrl_GameLogic::Instance().EmsgToss_AskBattleInfo(); }

void GamePlayCtrl::HpChange(const std::shared_ptr<GameEntity::Ientity>& entity) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_EntityHpChange, entity);
}

void GamePlayCtrl::MpChange(const std::shared_ptr<GameEntity::Ientity>& entity) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_EntityMpChange, entity);
}

void GamePlayCtrl::AskUseSkill(std::uint32_t p) { CGLCtrl_GameLogic::Instance().EmsgToss_AskUseSkill(p); }

void GamePlayCtrl::UpdateSkillPriv(int skillId) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerPassiveSkills, skillId);
}

void GamePlayCtrl::OpenShop() {
    if (ShopID == 0) return;
    // The shop opens through the local hero, so a click before the player manager or the hero
    // exists does nothing.
    auto* players = GameEntity::PlayerManager::Instance;
    if (players && players->LocalPlayer) players->LocalPlayer->OpenShop(ShopID);
}

void GamePlayCtrl::BattleDelayTimeBegin(std::int64_t time) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_BattleTimeDownEnter, time);
}

}  // namespace Vantrel::Ctrl

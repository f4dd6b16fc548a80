/*
 * Passes on the battle information window's requests: opening and closing go out as events the
 * window listens for, while the attribute request and effect level go straight to the objects that
 * handle them.
 */
#include "hud/BattleInfoCtrl.h"

#include "battle/EffectManager.h"
#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void BattleInfoCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleInfoEnter); }

void BattleInfoCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleInfoExit); }

void BattleInfoCtrl::AskBattleMine() { CGLCtrl_GameLogic::Instance().AskHeroAttributesInfo(); }

void BattleInfoCtrl::SetEffect(bool saveState) {
    Effect::EffectManager::Instance().mLodLevel = saveState ? Effect::EffectLodLevel::High : Effect::EffectLodLevel::Low;
}

}  // namespace Vantrel::Ctrl

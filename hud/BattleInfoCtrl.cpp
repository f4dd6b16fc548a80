#include "hud/BattleInfoCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void BattleInfoCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleInfoEnter); }

void BattleInfoCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleInfoExit); }

}  // namespace Vantrel::Ctrl

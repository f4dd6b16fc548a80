/*
 * Broadcasts the enter and exit events on which the VIP privileges window shows and hides itself.
 */
#include "shell/VIPPrerogativeCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void VIPPrerogativeCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_VIPPrerogativeEnter); }

void VIPPrerogativeCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_VIPPrerogativeExit); }

}  // namespace Vantrel::Ctrl

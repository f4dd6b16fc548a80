/*
 * Broadcasts the enter and exit events that RuneCombineWindow listens for to show and hide itself.
 */
#include "lobby/runes/RuneCombineCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void RuneCombineCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_RuneCombineWindowEnter); }

void RuneCombineCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_RuneCombineWindowExit); }

}  // namespace Vantrel::Ctrl

/*
 * Entering and leaving the lobby are plain broadcasts, so listeners do the visible work.
 */
#include "core/EventCenter.h"
#include "ui/LobbyCtrl.h"

namespace Vantrel::Ctrl {

void LobbyCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyEnter); }

void LobbyCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit); }

}  // namespace Vantrel::Ctrl

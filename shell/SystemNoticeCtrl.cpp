/*
 * Turns opening and closing into broadcasts; SystemNoticeWindow listens and shows or hides itself,
 * so callers need no window.
 */
#include "shell/SystemNoticeCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void SystemNoticeCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_SystemNoticeEnter); }

void SystemNoticeCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_SystemNoticeExit); }

}  // namespace Vantrel::Ctrl

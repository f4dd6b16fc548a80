#include "lobby/social/SocialCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void SocialCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_SocialEnter); }

void SocialCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_SocialExit); }

}  // namespace Vantrel::Ctrl

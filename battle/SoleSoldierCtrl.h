#pragma once
// The soul choice window's controller: which absorbed soul to replace.
#include "core/EventCenter.h"
#include "core/Singleton.h"

namespace Vantrel {

class SoleSoldierCtrl : public Vantrel::Singleton<SoleSoldierCtrl> {
public:
    void Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_SoleSoldierEnter); }
    void Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_SoleSoldierExit); }
};

}  // namespace Vantrel

#pragma once
// The battle information window's controller.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class BattleInfoCtrl : public Vantrel::Singleton<BattleInfoCtrl> {
public:
    void Enter();
    void Exit();
    // Asks the scene server for the local hero's fight properties.
    void AskBattleMine();
    // The effect detail level: full while the switch is on, low while it is off.
    void SetEffect(bool saveState);
};

}  // namespace Vantrel::Ctrl

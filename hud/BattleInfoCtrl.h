#pragma once
// The battle information window's controller.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class BattleInfoCtrl : public Vantrel::Singleton<BattleInfoCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

#pragma once
// The VIP privileges window's controller.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class VIPPrerogativeCtrl : public Vantrel::Singleton<VIPPrerogativeCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

#pragma once
// The hero data window's controller.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class HeroDatumCtrl : public Vantrel::Singleton<HeroDatumCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

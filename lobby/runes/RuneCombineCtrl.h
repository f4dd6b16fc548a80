#pragma once
// Opens and closes the rune combine window.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class RuneCombineCtrl : public Vantrel::Singleton<RuneCombineCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

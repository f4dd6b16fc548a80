#pragma once
// Opens and closes the market's page of time-limited heroes.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class HeroTimeLimitCtrl : public Vantrel::Singleton<HeroTimeLimitCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

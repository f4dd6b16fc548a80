#pragma once
// The lobby's friends tab: opens and closes the friends window.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class SocialCtrl : public Vantrel::Singleton<SocialCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

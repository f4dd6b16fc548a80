#pragma once
// The system-notice window's controller.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class SystemNoticeCtrl : public Vantrel::Singleton<SystemNoticeCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl

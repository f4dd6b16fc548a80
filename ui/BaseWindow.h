#pragma once
// Base of every window: one object per window type, owned by the window manager.
#include "engine/Transform.h"
#include "ui/EScenesType.h"
#include "ui/EWindowType.h"

namespace Vantrel::View {

class BaseWindow {
public:
    virtual ~BaseWindow() = default;
    // The window's root while its layout is loaded, else null.
    engine::Transform* mRoot = nullptr;
};

}  // namespace Vantrel::View

#pragma once
// Owns one object per window type and switches the window sets with the scenes.
#include <memory>

#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class WindowManager : public Vantrel::Singleton<WindowManager> {
public:
    // Windows of the login scene set are initialised (with `front` EST_None also those that
    // live in every scene; with EST_Play the battle windows are released first).
    void ChangeScenseToLogin(EScenesType front);
    void ChangeScenseToPlay(EScenesType front);
    // Per-frame step: updates every visible window.
    void Update(float deltaTime);
    BaseWindow* GetWindow(EWindowType type);

    Dictionary<EWindowType, std::unique_ptr<BaseWindow>> mWidowDic;
};

}  // namespace Vantrel::View

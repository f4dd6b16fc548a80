#pragma once
// Owns one object per window type and switches the window sets with the scenes. Windows
// open and close themselves on their bus events; the manager initialises and releases
// whole sets and updates the visible windows every frame, always in insertion order.
#include <functional>
#include <memory>

#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class WindowManager : public Vantrel::Singleton<WindowManager> {
public:
    WindowManager();

    // Sets how the manager is filled with the client's windows. The windows belong to the
    // features above this layer; the application's wiring installs them. A manager made
    // before (or without windows yet) is filled at once; until then it has no windows.
    static void InstallWindows(void (*create)(WindowManager&));
    // Adds a window under its type; the windows are visited in the order they were added.
    void Add(EWindowType type, std::unique_ptr<BaseWindow> window);

    // Windows of the login scene set are initialised (with `front` EST_None also those that
    // live in every scene; with EST_Play the battle windows are released first).
    void ChangeScenseToLogin(EScenesType front);
    void ChangeScenseToPlay(EScenesType front);
    // Per-frame step: every visible window redraws what its data events marked, then updates.
    void Update(float deltaTime);
    BaseWindow* GetWindow(EWindowType type);

    template <typename T>
    T* GetWindow(EWindowType type) {
        return dynamic_cast<T*>(GetWindow(type));
    }

    // Told of every window shown (true) or hidden (false); the executable prints them.
    static inline std::function<void(EWindowType, bool shown)> onWindowChanged;
    static void NotifyWindow(EWindowType type, bool shown) {
        if (onWindowChanged) onWindowChanged(type, shown);
    }

    Dictionary<EWindowType, std::unique_ptr<BaseWindow>> mWidowDic;

private:
    void InitWindow(BaseWindow* w);
    void RealseWindow(BaseWindow* w);

    static inline void (*createWindows_)(WindowManager&) = nullptr;
};

}  // namespace Vantrel::View

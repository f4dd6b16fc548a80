/*
 * Keeps the windows in one dictionary and walks it for scene changes and frame updates. The
 * dictionary is filled by the installed function, either in the constructor or from
 * InstallWindows, whichever finds both the function and an empty manager. On a scene change, each
 * window's scene type decides whether it is initialised or hidden and released, and mInitialised
 * keeps Init and Realse in pairs.
 */
#include "ui/WindowManager.h"

VANTREL_DEFINE_ENUM_NAMES(EWindowType, VANTREL_EWINDOWTYPE_LIST)

namespace Vantrel::View {

// A set entered again without being left (the login scene reloaded from itself) must not
// subscribe a window's listeners twice.
void WindowManager::InitWindow(BaseWindow* w) {
    if (w->mInitialised) return;
    w->mInitialised = true;
    w->Init();
}

void WindowManager::RealseWindow(BaseWindow* w) {
    // Clearing the flag lets the next InitWindow run Init again; a window that was not initialised
    // is skipped.
    if (!w->mInitialised) return;
    w->mInitialised = false;
    w->Realse();
}

WindowManager::WindowManager() {
    if (createWindows_) createWindows_(*this);
}

void WindowManager::InstallWindows(void (*create)(WindowManager&)) {
    createWindows_ = create;
    // The count test keeps a filled manager from being filled twice; if no manager exists yet, its
    // constructor makes the call.
    if (create && HasInstance() && Instance().mWidowDic.Count() == 0) create(Instance());
}

void WindowManager::Add(EWindowType type, std::unique_ptr<BaseWindow> window) {
    // Set before the move, which leaves the local pointer null.
    window->mWindowType = type;
    mWidowDic.Add(type, std::move(window));
}

void WindowManager::ChangeScenseToLogin(EScenesType front) {
    for (auto it = mWidowDic.begin(); it != mWidowDic.end(); ++it) {
        BaseWindow* w = it.value().get();
        // Windows of type EST_None are initialised only here, and neither scene change releases
        // them.
        if (front == EScenesType::EST_None && w->GetScenseType() == EScenesType::EST_None) {
            InitWindow(w);
            if (w->IsResident()) w->PreLoad();
        }
        if (w->GetScenseType() == EScenesType::EST_Login) {
            InitWindow(w);
            if (w->IsResident()) w->PreLoad();
        } else if (front == EScenesType::EST_Play && w->GetScenseType() == EScenesType::EST_Play) {
            // Hidden while still initialised, then released. This happens in the same pass that
            // initialises login windows, so the two interleave in insertion order.
            w->Hide();
            RealseWindow(w);
            if (w->IsResident()) w->DelayDestory();
        }
    }
}

void WindowManager::ChangeScenseToPlay(EScenesType front) {
    for (auto it = mWidowDic.begin(); it != mWidowDic.end(); ++it) {
        BaseWindow* w = it.value().get();
        if (w->GetScenseType() == EScenesType::EST_Play) {
            InitWindow(w);
            if (w->IsResident()) w->PreLoad();
        } else if (front == EScenesType::EST_Login && w->GetScenseType() == EScenesType::EST_Login) {
            w->Hide();
            RealseWindow(w);
            if (w->IsResident()) w->DelayDestory();
        }
    }
}

void WindowManager::Update(float deltaTime) {
    for (auto it = mWidowDic.begin(); it != mWidowDic.end(); ++it) {
        BaseWindow* w = it.value().get();
        if (!w->IsVisible()) continue;
        w->RedrawDirty();
        w->Update(deltaTime);
    }
}

BaseWindow* WindowManager::GetWindow(EWindowType type) {
    auto* w = mWidowDic.Find(type);
    // The dictionary keeps ownership; an unknown type gives null.
    return w ? w->get() : nullptr;
}

}  // namespace Vantrel::View

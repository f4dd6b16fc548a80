#include "ui/WindowManager.h"

namespace Vantrel::View {

void WindowManager::ChangeScenseToLogin(EScenesType /*front*/) {}

void WindowManager::ChangeScenseToPlay(EScenesType /*front*/) {}

void WindowManager::Update(float /*deltaTime*/) {}

BaseWindow* WindowManager::GetWindow(EWindowType type) {
    auto* w = mWidowDic.Find(type);
    return w ? w->get() : nullptr;
}

}  // namespace Vantrel::View

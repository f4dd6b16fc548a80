/*
 * Resolves the login panel's parts from its own transform and keeps the static instance reference
 * in step with its lifetime.
 */
#include "shell/UIGameLoginManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

engine::GameObject* UIGameLoginManager::WrongPasswordPanel() const {
    return GO_WRONGPASSWORD_PANEL.Get(transform());
}

// Walks by child position, not by name, so reordering the layout changes the result. Panel, second
// child, third child: a level with too few children gives null.
engine::ui::Label* UIGameLoginManager::WrongPasswordLabel() const {
    engine::GameObject* panel = WrongPasswordPanel();
    if (!panel || panel->transform()->childCount() < 2) return nullptr;
    engine::Transform* second = panel->transform()->GetChild(1);
    if (second->childCount() < 3) return nullptr;
    return second->GetChild(2)->gameObject()->GetComponent<engine::ui::Label>();
}

engine::ui::InputField* UIGameLoginManager::UserNameInput() const { return INPUT_USERNAME.Get(transform()); }

engine::ui::InputField* UIGameLoginManager::PasswordInput() const { return INPUT_PASSWORD.Get(transform()); }

void UIGameLoginManager::Awake() { instance_ = this; }

void UIGameLoginManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

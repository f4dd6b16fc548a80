/*
 * Resolves the two panels from their stored paths at each call and keeps instance_ on the
 * component that woke last.
 */
#include "shell/HomePageManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

engine::GameObject* HomePageManager::Shop() const {
    return GO_SHOP.Get(transform());
}

engine::GameObject* HomePageManager::Notification() const {
    return GO_NOTIFICATION.Get(transform());
}

engine::ui::Label* HomePageManager::NotificationLabel() const {
    engine::GameObject* note = Notification();
    if (!note || note->transform()->childCount() < 1) return nullptr;
    return note->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Label>();
}

void HomePageManager::Awake() { instance_ = this; }

void HomePageManager::OnDestroy() {
    // A newer component may have taken the slot in its Awake; then it must stay.
    if (instance_.get() == this) instance_.reset();
}

/*
 * Sends the account login and shows messages on panels that other managers own. One live component
 * serves as the instance. OnLoginCustom checks the fields and sends through NetworkExManager;
 * ShowLoginMessage and ShowNotification ask the login and home page managers for their panel, and
 * log a warning when the scene has none.
 */
#include "shell/UIExManager.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/HomePageManager.h"
#include "shell/NetworkExManager.h"
#include "shell/UIGameLoginManager.h"

// A second component destroys its whole game object and leaves the first as the instance.
void UIExManager::Awake() {
    if (UIExManager* live = instance_.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

// The test keeps a destroyed duplicate from clearing the live instance.
void UIExManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void UIExManager::OnLoginCustom(const std::string& _username, const std::string& _pass) {
    if (_username.empty() || _pass.empty()) {
        ShowLoginMessage("FIELDS ARE EMPTY");
        return;
    }
    NetworkExManager* link = NetworkExManager::Instance();
    if (!link) {
        engine::Log::Warning("account link: no link in the scene; the login is not sent");
        return;
    }
    link->SendPacket({"A0", _username, _pass, "0"});
}

// Skips the call when the object is already in the wanted state.
void UIExManager::GoSetActive(engine::GameObject* go, bool state) {
    if (go && go->activeSelf() != state) go->SetActive(state);
}

void UIExManager::ShowLoginMessage(const std::string& text) {
    UIGameLoginManager* login = UIGameLoginManager::Instance();
    engine::GameObject* panel = login ? login->WrongPasswordPanel() : nullptr;
    if (!panel) {
        engine::Log::Warning("account link: no login message panel in the scene");
        return;
    }
    if (engine::ui::Label* label = login->WrongPasswordLabel()) label->setText(text);
    GoSetActive(panel, true);
}

void UIExManager::ShowNotification(const std::string& _desc) {
    HomePageManager* page = HomePageManager::Instance();
    engine::GameObject* note = page ? page->Notification() : nullptr;
    if (!note) {
        engine::Log::Warning("account link: no notification in the scene");
        return;
    }
    // The text goes in before the panel shows, and a missing label still lets the panel appear.
    if (engine::ui::Label* label = page->NotificationLabel()) label->setText(_desc);
    GoSetActive(note, true);
    StartCoroutine(HideNotificationLater());
}

engine::Routine UIExManager::HideNotificationLater() {
    co_await engine::WaitForSeconds(kNotificationSeconds);
    // Each wait hides whatever notification shows when it ends.
    if (HomePageManager* page = HomePageManager::Instance()) GoSetActive(page->Notification(), false);
}

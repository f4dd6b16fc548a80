#pragma once
// The account link's panel helper: the login panel's submit, the message panel and the
// home page's notification. One per scene; a later copy removes its own object.
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

class UIExManager : public engine::Behaviour {
    ENGINE_COMPONENT(UIExManager)
public:
    UIExManager() = default;
    UIExManager(const UIExManager& o) : engine::Behaviour(o) {}

    static UIExManager* Instance() { return instance_.get(); }

    static constexpr float kNotificationSeconds = 2.0f;

    // Sends the account login packet, or shows "FIELDS ARE EMPTY" when a field is empty.
    void OnLoginCustom(const std::string& _username, const std::string& _pass);
    // Shows or hides `go` when it exists and is not in that state already.
    static void GoSetActive(engine::GameObject* go, bool state);
    // Shows the notification with `_desc`; it hides again after two seconds.
    void ShowNotification(const std::string& _desc);
    // Puts `text` into the login panel's message label and shows the message panel.
    void ShowLoginMessage(const std::string& text);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine HideNotificationLater();

    static inline engine::Ref<UIExManager> instance_;
};

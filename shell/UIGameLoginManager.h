#pragma once
// Holder of the account link's login panel parts: the two inputs and the message panel.
// It sits on the panel's root object; its references are paths from there.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/ObjectRef.h"

class UIGameLoginManager : public engine::Behaviour {
    ENGINE_COMPONENT(UIGameLoginManager)
public:
    UIGameLoginManager() = default;
    UIGameLoginManager(const UIGameLoginManager&) = default;

    // The holder of the loaded scene, or null.
    static UIGameLoginManager* Instance() { return instance_.get(); }

    // The message panel; the label of its second child's third child shows the message.
    Vantrel::View::ObjectRef GO_WRONGPASSWORD_PANEL;
    engine::ui::ChildRef<engine::ui::InputField> INPUT_USERNAME;
    engine::ui::ChildRef<engine::ui::InputField> INPUT_PASSWORD;

    engine::GameObject* WrongPasswordPanel() const;
    engine::ui::Label* WrongPasswordLabel() const;
    engine::ui::InputField* UserNameInput() const;
    engine::ui::InputField* PasswordInput() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UIGameLoginManager> instance_;
};

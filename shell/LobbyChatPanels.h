#pragma once
// The lobby's small input panels: a one-line game-master command input (the overlay word
// toggles the developer overlay instead), a notice sender with a type and a text, and the
// script of one chat-member item.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class ButtonOnPress;

namespace engine::ui {
class InputField;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class UIChat : public engine::Behaviour {
    ENGINE_COMPONENT(UIChat)
public:
    UIChat() = default;
    UIChat(const UIChat& o) : engine::Behaviour(o), overlayWord(o.overlayWord) {}

    // The word that toggles the developer overlay instead of being sent.
    std::string overlayWord = "zarqo";
    engine::Ref<engine::ui::InputField> Input;

    void OnEnable() override;
    void OnDisable() override;
    void OnSendMsg(int ie, bool pressed);

private:
    engine::Ref<ButtonOnPress> send_;
};

class UICommandSend : public engine::Behaviour {
    ENGINE_COMPONENT(UICommandSend)
public:
    UICommandSend() = default;
    UICommandSend(const UICommandSend& o) : engine::Behaviour(o) {}

    static inline engine::Ref<UICommandSend> Instance;

    engine::Ref<ButtonOnPress> SendBtn;
    engine::Ref<engine::ui::InputField> InputCommand, InputType;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BtnOnPress(int ie, bool isPress);
    void ResetDefaultInput(engine::GameObject* input, bool selected);
};

class UIChatMember : public engine::Behaviour {
    ENGINE_COMPONENT(UIChatMember)
public:
    UIChatMember() = default;
    UIChatMember(const UIChatMember& o) : engine::Behaviour(o), NickName(o.NickName), HeadID(o.HeadID) {}

    static inline engine::Ref<UIChatMember> Instance;

    engine::Ref<engine::ui::Label> NickNameLabel;
    engine::Ref<engine::ui::Sprite> CheckSprite;
    engine::Ref<ButtonOnPress> CheckButton;
    std::string NickName;
    std::string HeadID;

    void OnEnable() override;
    void ShowInfo(const std::string& nickName, bool isCheck, const std::string& headid);
    void SetCheck(bool isCheck);
};

}  // namespace Vantrel::View

/*
 * Wires three small lobby components to the children of their layouts and passes what the user
 * types to the network layer. The two input panels add their button handlers on enable and remove
 * them on disable, act when the button is released, and clear their fields after sending. The
 * chat-member item sends nothing: it stores a name and a head id and shows a highlight.
 */
#include "shell/LobbyChatPanels.h"

#include "core/DebugManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
// Gives null both for a missing path and for a child without the component, so callers test the
// result before using it.
template <typename T>
T* At(engine::Transform* t, const char* path) {
    engine::Transform* c = t->Find(path);
    return c ? c->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void UIChat::OnEnable() {
    Input = At<engine::ui::InputField>(transform(), "Input");
    send_ = At<ButtonOnPress>(transform(), "SendMsg");
    if (send_) send_->AddListener(GuiBase::HandleOnPress(this, &UIChat::OnSendMsg), ButtonOnPress::EventType::ClickType);
}

void UIChat::OnDisable() {
    // Builds the handler from the same object and method as OnEnable, so it matches the one added
    // there and repeated enabling does not stack handlers.
    if (send_) send_->RemoveListener(GuiBase::HandleOnPress(this, &UIChat::OnSendMsg), ButtonOnPress::EventType::ClickType);
}

void UIChat::OnSendMsg(int, bool pressed) {
    if (pressed || !Input) return;
    const std::string text = Input->value();
    if (text == overlayWord) DebugManager::Switch();
    else CGLCtrl_GameLogic::Instance().EmsgToss_eMsgToGSToCSFromGC_GMCmd(text);
    Input->setValue("");
}

void UICommandSend::Awake() {
    Instance = this;
    SendBtn = At<ButtonOnPress>(transform(), "SendMsg");
    InputCommand = At<engine::ui::InputField>(transform(), "Input");
    InputType = At<engine::ui::InputField>(transform(), "type");
    // Added once in Awake rather than on each enable, so selecting a field runs the reset a single
    // time.
    for (auto* input : {InputCommand.get(), InputType.get()})
        if (input)
            engine::ui::EventListener::Get(input->gameObject())
                ->onSelect.Add([this](engine::GameObject* go, bool selected) { ResetDefaultInput(go, selected); });
}

void UICommandSend::OnEnable() {
    if (SendBtn) SendBtn->AddListener(GuiBase::HandleOnPress(this, &UICommandSend::BtnOnPress));
}

void UICommandSend::OnDisable() {
    if (SendBtn) SendBtn->RemoveListener(GuiBase::HandleOnPress(this, &UICommandSend::BtnOnPress));
}

void UICommandSend::BtnOnPress(int, bool isPress) {
    if (isPress || !InputType || !InputCommand) return;
    const auto type = engine::text::ParseInt32(InputType->value());
    // A type that is not a 32-bit integer sends nothing and leaves both fields as typed, ready to
    // be corrected.
    if (!type) return;
    CGLCtrl_GameLogic::Instance().EmsgTocs_Notice(*type, InputCommand->value());
    InputType->setValue("");
    InputCommand->setValue("");
}

void UICommandSend::ResetDefaultInput(engine::GameObject* input, bool selected) {
    // Losing the selection must not clear the field, or the text would be gone as soon as the user
    // moved on to the other field or the button.
    if (!selected || !input) return;
    if (auto* field = input->GetComponent<engine::ui::InputField>()) field->setValue("");
}

void UIChatMember::OnEnable() {
    // Each enabled item overwrites this, so it refers to the item enabled last.
    Instance = this;
    NickNameLabel = At<engine::ui::Label>(transform(), "Name");
    CheckSprite = At<engine::ui::Sprite>(transform(), "Highlight");
    CheckButton = gameObject()->GetComponent<ButtonOnPress>();
}

void UIChatMember::ShowInfo(const std::string& nickName, bool isCheck, const std::string& headid) {
    NickName = nickName;
    HeadID = headid;
    if (NickNameLabel) NickNameLabel->setText(nickName);
    SetCheck(isCheck);
}

void UIChatMember::SetCheck(bool isCheck) {
    if (CheckSprite) CheckSprite->gameObject()->SetActive(isCheck);
}

}  // namespace Vantrel::View

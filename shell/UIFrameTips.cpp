/*
 * Wires the two buttons of the watch offer and turns a button release into a network request or
 * into closing the window. The opener passes the room's data through SetSendMsg, and OnButton
 * sends those values unchanged when the left button is let go. Listeners live only between
 * OnEnable and OnDisable.
 */
#include "shell/UIFrameTips.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
ButtonOnPress* ButtonAt(engine::Transform* t, const char* path) {
    engine::Transform* c = t->Find(path);
    return c ? c->gameObject()->GetComponent<ButtonOnPress>() : nullptr;
}
}  // namespace

void UIFrameTips::SetSendMsg(const std::string& roomid, const std::string& password, int passwordlength) {
    RoomID = roomid;
    PassWord = password;
    PassWordLength = passwordlength;
}

void UIFrameTips::OnEnable() {
    LeftButton = ButtonAt(transform(), "Status1/Button1");
    RightButton = ButtonAt(transform(), "Status1/Button2");
    if (auto* b = LeftButton.get())
        b->AddListener(static_cast<int>(ButtonBtn::LeftButton), GuiBase::HandleOnPress(this, &UIFrameTips::OnButton));
    if (auto* b = RightButton.get())
        b->AddListener(static_cast<int>(ButtonBtn::RightButton), GuiBase::HandleOnPress(this, &UIFrameTips::OnButton));
}

void UIFrameTips::OnDisable() {
    // Removal builds the handler from the same object and method that OnEnable registered, so both
    // sides must name the same pair.
    if (auto* b = LeftButton.get()) b->RemoveListener(GuiBase::HandleOnPress(this, &UIFrameTips::OnButton));
    if (auto* b = RightButton.get()) b->RemoveListener(GuiBase::HandleOnPress(this, &UIFrameTips::OnButton));
}

void UIFrameTips::OnButton(int ie, bool pressed) {
    if (pressed) return;
    if (ie == static_cast<int>(ButtonBtn::RightButton)) {
        // This destroys the object that owns the running method, so it returns at once and touches
        // no member afterwards.
        engine::DestroyImmediate(gameObject());
        return;
    }
    if (ie == static_cast<int>(ButtonBtn::LeftButton))
        CGLCtrl_GameLogic::Instance().EmsgToss_AskAddObserver(RoomID, PassWord, PassWordLength);
}

}  // namespace Vantrel::View

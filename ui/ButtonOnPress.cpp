/*
 * Carries a press through GuiBase::OnPress for the sound and then to the component's own handler
 * list, with PrIe as the index. Each list is copied to a local before it is called, so the running
 * call keeps its handlers even when one of them adds or removes a listener. The two picture
 * buttons set their sprite before they notify, so a handler already finds the new look.
 */
#include "ui/ButtonOnPress.h"

#include "core/Debugger.h"
#include "engine/BoxCollider.h"
#include "engine/Time.h"
#include "engine/ui/UISound.h"

void GuiBase::OnPress(bool pressed) {
    if (pressed && Sound) engine::ui::PlaySound(Sound);
}

void ButtonOnPress::OnPress(bool pressed) {
    GuiBase::OnPress(pressed);
    const HandleOnPress handlers = PressHandler;  // as they are now; handlers may change the list
    handlers(PrIe, pressed);
}

void ButtonOnPress::OnClick() {
    const HandleOnPress handlers = ClickHandler;
    handlers(PrIe, false);
}

void DbClickBotton::OnClick() {
    const HandleOnClick clicks = Handler;
    clicks(PrIe);
    const float now = engine::Time::time();
    // Zero means that no first click is pending. Clicks at 10.0 and 10.2 are 0.2 apart, under the
    // 0.3 limit, so the second runs Handler and then DbHandler; the reset to 0 makes a click at
    // 10.3 the first of a new pair.
    if (ClickTime != 0 && now - ClickTime < kDoubleClickTime && !DbHandler.IsEmpty()) {
        const HandleOnDbClick db = DbHandler;
        db(PrIe);
        ClickTime = 0;
        return;
    }
    ClickTime = now;
}

void ButtonSelectPic::ShowSelectPic(bool show) {
    engine::ui::Sprite* s = selectSprite();
    if (!s) return;
    engine::GameObject* go = s->gameObject();
    if (go->activeInHierarchy() != show) go->SetActive(show);
}

void ButtonSelectPic::SelectPic(bool pressed) {
    if (state == SelectState::DisableState) return;
    if (pressed) {
        engine::ui::Sprite* s = selectSprite();
        // A check box flips what is showing now, and a missing sprite counts as hidden. The
        // flipped state outlasts the release only when resetAfterPress is false.
        ShowSelectPic(IsCheckBox ? !(s && s->gameObject()->activeInHierarchy()) : true);
    } else if (resetAfterPress) {
        ShowSelectPic(false);
    }
}

void ButtonSelectPic::ErrorTip() {
    if (!gameObject()->GetComponent<engine::BoxCollider>()) Debugger::LogError("ButtonSelectPic need BoxCollider");
    if (!selectSprite()) Debugger::LogError("ButtonSelectPic need spriteSelect");
}

void ButtonSelectPic::OnPress(bool pressed) {
    GuiBase::OnPress(pressed);
    SelectPic(pressed);
    const HandleOnPress handlers = Handler;
    handlers(PrIe, pressed);
}

void ButtonChangePic::SetSelectState(SelectState s) {
    selectState = s;
    engine::ui::Sprite* target = sprite();
    if (!target) return;
    switch (s) {
        case SelectState::EnableState: target->setSpriteName(enableName); break;
        case SelectState::ResetState: target->setSpriteName(clickName.empty() ? enableName : clickName); break;
        case SelectState::DisableState: target->setSpriteName(disableName.empty() ? enableName : disableName); break;
    }
}

void ButtonChangePic::ButtonChang(bool pressed) {
    // Unlike ButtonSelectPic, a disabled button does not reach its handlers either; the press
    // sound has already been requested by then.
    if (selectState == SelectState::DisableState) return;
    if (pressed) SetSelectState(SelectState::EnableState);
    else if (isUpResset) SetSelectState(SelectState::ResetState);
    const HandleOnPress handlers = Handler;
    handlers(PrIe, pressed);
}

void ButtonChangePic::OnEnable() {
    if (engine::ui::Sprite* target = sprite()) enableName = target->spriteName();
    SetSelectState(SelectState::EnableState);
}

void ButtonChangePic::OnPress(bool pressed) {
    GuiBase::OnPress(pressed);
    ButtonChang(pressed);
}

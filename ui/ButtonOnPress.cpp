#include "ui/ButtonOnPress.h"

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
    const HandleOnClick clicks = ClickList;
    clicks(PrIe);
    const float now = engine::Time::time();
    if (ClickTime != 0 && now - ClickTime < kDoubleClickTime && !DbHandler.IsEmpty()) {
        const HandleOnDbClick db = DbHandler;
        db(PrIe);
        ClickTime = 0;
        return;
    }
    ClickTime = now;
}

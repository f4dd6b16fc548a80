#pragma once
// The script on each button of the account link's panels: a click logs the button's name
// and acts by it (log in, close the message, open or close the shop, buy a pack).
#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

class ButtonHelper : public engine::Behaviour, public engine::ui::PointerHandler {
    ENGINE_COMPONENT(ButtonHelper)
public:
    ButtonHelper() = default;
    ButtonHelper(const ButtonHelper& o) : engine::Behaviour(o) {}

    unsigned HandledPointerEvents() const override { return engine::ui::PointerEvent::Click; }
    void OnClick() override;
};

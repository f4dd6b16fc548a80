#pragma once
// A clickable widget: its target widget's colour (and optionally sprite) follows the
// state normal / hover / pressed / disabled, and `onClick` runs on each click.
//
// A disabled button takes no touches at all: it switches off the hit area on its object,
// so neither its own click list nor any other handler there hears anything until it is
// enabled again.
#include <string>

#include "engine/ui/ChildRef.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(Button)
public:
    Button() { tweenTarget.SetPath(""); }
    Button(const Button&) = default;

    // The widget that shows the state (default: the widget on the button's own object).
    ChildRef<Widget> tweenTarget;
    Color hover{0.88f, 0.88f, 0.88f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    // Sprite names per state; empty: the sprite is left as it is.
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;

    Signal<Button*> onClick;
    // The button whose click list runs right now.
    static Button* current();

    bool isEnabled() const;
    void setIsEnabled(bool on);
    ButtonState state() const { return state_; }
    void SetState(ButtonState s);
    // The colour of the normal state (the target's colour when the button first saw it).
    Color defaultColor() const;
    void setDefaultColor(Color c);

    unsigned HandledPointerEvents() const override {
        return PointerEvent::Hover | PointerEvent::Press | PointerEvent::Click;
    }
    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnClick() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::string DescribeState() const;

private:
    void ApplyHitArea();
    void CaptureDefault();
    bool enabledFlag_ = true;
    bool hovered_ = false;
    bool haveDefault_ = false;
    Color default_ = Color::white();
    ButtonState state_ = ButtonState::Normal;
};

}  // namespace engine::ui

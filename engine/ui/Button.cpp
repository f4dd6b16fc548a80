/*
 * Turns pointer notifications into a button state and paints that state on the target widget.
 * Hover and press handlers choose the state, and SetState applies its colour and sprite. The
 * normal colour is read from the target once, before the first tint, and reused from then on.
 * Being enabled takes both the button's own flag and the component's enabled state, but only the
 * flag drives the hit area.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/BoxCollider.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

namespace {
Button* g_currentButton = nullptr;
}

Button* Button::current() { return g_currentButton; }

bool Button::isEnabled() const { return enabledFlag_ && enabled(); }

void Button::setIsEnabled(bool on) {
    // The flag goes first, since ApplyHitArea reads it.
    enabledFlag_ = on;
    ApplyHitArea();
    SetState(on ? (hovered_ ? ButtonState::Hover : ButtonState::Normal) : ButtonState::Disabled);
}

void Button::ApplyHitArea() {
    if (!gameObject()) return;
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->setEnabled(enabledFlag_);
}

void Button::CaptureDefault() {
    // Captured once only: a later read could pick up a hover or pressed tint and make it the
    // normal colour.
    if (haveDefault_) return;
    if (Widget* w = tweenTarget.Get(transform())) {
        default_ = w->color();
        haveDefault_ = true;
    }
}

Color Button::defaultColor() const { return default_; }

void Button::setDefaultColor(Color c) {
    default_ = c;
    haveDefault_ = true;
    SetState(state_);
}

void Button::SetState(ButtonState s) {
    CaptureDefault();
    state_ = s;
    Widget* w = tweenTarget.Get(transform());
    if (!w) return;
    Color c = s == ButtonState::Hover ? hover : s == ButtonState::Pressed ? pressed : s == ButtonState::Disabled ? disabledColor : default_;
    if (haveDefault_ || s != ButtonState::Normal) w->setColor(c);
    if (auto* sp = dynamic_cast<Sprite*>(w)) {
        const std::string& name = s == ButtonState::Hover      ? hoverSprite
                                  : s == ButtonState::Pressed  ? pressedSprite
                                  : s == ButtonState::Disabled ? disabledSprite
                                                               : normalSprite;
        // A state without a sprite name falls back to the normal sprite, so a button with only a
        // hover sprite keeps that sprite after the pointer leaves.
        if (!name.empty()) sp->setSpriteName(name);
        else if (!normalSprite.empty()) sp->setSpriteName(normalSprite);
    }
}

void Button::Awake() { CaptureDefault(); }

void Button::OnEnable() {
    ApplyHitArea();
    if (!enabledFlag_) SetState(ButtonState::Disabled);
}

void Button::Start() {
    ApplyHitArea();
    CaptureDefault();
    if (!enabledFlag_) SetState(ButtonState::Disabled);
}

void Button::OnDisable() {
    hovered_ = false;
    if (enabledFlag_ && state_ != ButtonState::Normal) SetState(ButtonState::Normal);
}

void Button::OnHover(bool over) {
    hovered_ = over;
    // While pressed, only hovered_ is updated; the release in OnPress then uses it to choose Hover
    // or Normal.
    if (!isEnabled() || state_ == ButtonState::Pressed) return;
    SetState(over ? ButtonState::Hover : ButtonState::Normal);
}

void Button::OnPress(bool down) {
    if (!isEnabled()) return;
    SetState(down ? ButtonState::Pressed : (hovered_ ? ButtonState::Hover : ButtonState::Normal));
}

void Button::OnClick() {
    if (!isEnabled()) return;
    // Clicks can nest: if A's handler clicks B, current() is B during B's handlers and A again
    // afterwards.
    Button* before = g_currentButton;
    g_currentButton = this;
    onClick.Invoke(this);
    g_currentButton = before;
}

std::string Button::DescribeState() const { return isEnabled() ? "button" : "button (disabled)"; }

}  // namespace engine::ui

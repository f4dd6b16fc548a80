/*
 * Keeps a bar's value in 0..1, snaps it to the allowed steps and shows it through a sprite
 * foreground's fill. Both setters store the value and then call Apply, but only setValue notifies
 * listeners, and only when the snapped value differs. The slider turns touch positions into values
 * and passes them to setValue, so drags notify like any other change.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

namespace {
ProgressBar* g_currentProgressBar = nullptr;
}

bool ParseBarDirection(std::string_view text, BarDirection& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "lefttoright" || t == "0") out = BarDirection::LeftToRight;
    else if (t == "righttoleft" || t == "1") out = BarDirection::RightToLeft;
    else if (t == "bottomtotop" || t == "2") out = BarDirection::BottomToTop;
    else if (t == "toptobottom" || t == "3") out = BarDirection::TopToBottom;
    else return false;
    return true;
}

ProgressBar* ProgressBar::current() { return g_currentProgressBar; }

// With 5 steps, 0.3 becomes round(0.3 * 4) / 4 = 0.25. Counts of 1 or less skip the snapping,
// which also avoids dividing by zero.
float ProgressBar::Snap(float v) const {
    v = mathf::Clamp01(v);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

// Snaps again on reading because numberOfSteps is public and may change after the value was
// stored.
float ProgressBar::value() const { return Snap(value_); }

void ProgressBar::SetValueQuietly(float v) {
    value_ = Snap(v);
    Apply();
}

void ProgressBar::setValue(float v) {
    float before = value();
    value_ = Snap(v);
    Apply();
    if (value() == before) return;
    // Saved and restored so that a handler may set another bar without losing current() for the
    // rest of this call.
    ProgressBar* prev = g_currentProgressBar;
    g_currentProgressBar = this;
    onChange.Invoke(this);
    g_currentProgressBar = prev;
}

void ProgressBar::Apply() {
    if (auto* sp = dynamic_cast<Sprite*>(foreground.Get(transform()))) {
        sp->setType(SpriteType::Filled);
        sp->setFillDirection(fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft
                                 ? FillDirection::Horizontal
                                 : FillDirection::Vertical);
        sp->setInvert(fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom);
        sp->setFillAmount(value());
    }
}

std::string ProgressBar::Describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "bar %.0f%%", static_cast<double>(value()) * 100);
    return buf;
}

float Slider::ValueAt(Vector2 screenPos) const {
    Widget* fg = foregroundWidget();
    Camera* cam = UICamera::CameraFor(gameObject());
    // Without a foreground or a camera the present value comes back, so setValue sees no change.
    if (!fg || !cam) return value();
    auto c = fg->worldCorners();
    Vector3 a = cam->WorldToScreenPoint(c[0]), b = cam->WorldToScreenPoint(c[2]);
    float v;
    if (fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft) {
        float len = b.x - a.x;
        v = len != 0 ? (screenPos.x - a.x) / len : 0;
    } else {
        float len = b.y - a.y;
        v = len != 0 ? (screenPos.y - a.y) / len : 0;
    }
    // With screen corners at x 100 and 300, a touch at 250 gives 0.75, or 0.25 for right to left.
    if (fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom) v = 1 - v;
    return mathf::Clamp01(v);
}

void Slider::OnPress(bool down) {
    const TouchInfo* t = UICamera::currentTouch();
    if (down) {
        if (t) setValue(ValueAt(t->pos));
    } else {
        onDragFinished.Invoke(this);
    }
}

void Slider::OnDrag(Vector2) {
    if (const TouchInfo* t = UICamera::currentTouch()) setValue(ValueAt(t->pos));
}

}  // namespace engine::ui

#pragma once
// A bar showing a value 0..1 by its foreground widget: a sprite foreground gets the value
// as its fill amount (the sprite is switched to filled, along the bar's direction); any
// other widget is only read (its rectangle is the bar's full length). With
// `numberOfSteps` of 2 or more the value snaps to that many evenly spaced values.
// `onChange` runs after each change of the value.
//
// A slider is a bar the user drags: a press or drag on it sets the value from the touch
// position along the foreground's full length; `onDragFinished` runs at the release.
#include "engine/ui/ChildRef.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
bool ParseBarDirection(std::string_view text, BarDirection& out);

class ProgressBar : public Behaviour {
    ENGINE_COMPONENT(ProgressBar)
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar&) = default;

    ChildRef<Widget> foreground;
    ChildRef<Widget> thumb;
    BarDirection fillDirection = BarDirection::LeftToRight;
    int numberOfSteps = 0;
    Signal<ProgressBar*> onChange;
    Signal<ProgressBar*> onDragFinished;

    float value() const;
    void setValue(float v);
    // Sets without notifying.
    void SetValueQuietly(float v);

    Widget* foregroundWidget() const { return foreground.Get(transform()); }
    static ProgressBar* current();

    void Start() override { Apply(); }

    std::string Describe() const;

protected:
    void Apply();
    float Snap(float v) const;
    float value_ = 1;
};

class Slider : public ProgressBar, public PointerHandler {
    ENGINE_COMPONENT(Slider)
public:
    Slider() = default;
    Slider(const Slider&) = default;

    unsigned HandledPointerEvents() const override { return PointerEvent::Press | PointerEvent::Drag; }
    void OnPress(bool down) override;
    void OnDrag(Vector2 delta) override;

    // The value at a screen point (projected onto the foreground's full length).
    float ValueAt(Vector2 screenPos) const;
};

}  // namespace engine::ui

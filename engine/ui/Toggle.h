#pragma once
// An on/off switch, flipped by a click. Toggles sharing a non-zero `group` are exclusive:
// switching one on switches the others of the group off first (each of them notifies),
// and a click on the one that is on leaves it on unless `optionCanBeNone`. The
// `activeSprite` (a widget, default: none) is shown with alpha 1 when on and 0 when off.
// `onChange` runs after every change of the value, whoever made it.
#include <vector>

#include "engine/ui/ChildRef.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Toggle : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;
    ~Toggle() override;

    int group = 0;
    bool optionCanBeNone = false;
    ChildRef<Widget> activeSprite;
    Signal<Toggle*> onChange;

    bool value() const { return value_; }
    void setValue(bool on) { Set(on, true); }
    // Changes the value; notifies when `notify` and the value changed.
    void Set(bool on, bool notify = true);
    // The value a layout gives (no notification).
    void setStartsActive(bool on) { value_ = on; }

    // The toggle whose change is being notified right now.
    static Toggle* current();
    // The toggle of the group that is on, among enabled toggles; null when none.
    static Toggle* GetActiveToggle(int group);

    unsigned HandledPointerEvents() const override { return PointerEvent::Click; }
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { ShowActiveSprite(); }

private:
    void ShowActiveSprite();
    bool value_ = false;
};

}  // namespace engine::ui

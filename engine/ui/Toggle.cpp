/*
 * Keeps a list of the enabled toggles and uses it to find and switch off the others of a group.
 * OnEnable and OnDisable maintain the list, so a disabled toggle is neither found nor switched off
 * through its group. Clicks and setValue both go through Set, which changes the value, then the
 * sprite, then runs the handlers.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine::ui {

namespace {
std::vector<Toggle*>& Active() {
    static std::vector<Toggle*> v;
    return v;
}
Toggle* g_currentToggle = nullptr;
}  // namespace

Toggle::~Toggle() {
    // The list holds plain pointers, so a toggle must leave it before it dies.
    auto& v = Active();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Toggle* Toggle::current() { return g_currentToggle; }

Toggle* Toggle::GetActiveToggle(int g) {
    for (Toggle* t : Active())
        if (t->group == g && t->value_) return t;
    return nullptr;
}

void Toggle::OnEnable() {
    auto& v = Active();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    ShowActiveSprite();
}

void Toggle::OnDisable() {
    auto& v = Active();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Toggle::ShowActiveSprite() {
    if (Widget* w = activeSprite.Get(transform())) w->setAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
    if (on == value_) return;
    Ref<Toggle> self(this);
    if (on && group != 0) {
        // Others of the group go off first; copy, as their handlers may change the list.
        std::vector<Ref<Toggle>> others;
        for (Toggle* t : Active())
            if (t != this && t->group == group && t->value_) others.emplace_back(t);
        for (auto& t : others)
            if (t) t->Set(false, notify);
        // A handler of another toggle may have destroyed this one; no member may be touched then.
        if (!self) return;
    }
    value_ = on;
    ShowActiveSprite();
    if (!notify) return;
    // Restored afterwards so that a change made inside a handler leaves current() right for the
    // outer one. No member is used after Invoke.
    Toggle* before = g_currentToggle;
    g_currentToggle = this;
    onChange.Invoke(this);
    g_currentToggle = before;
}

void Toggle::OnClick() {
    if (value_ && group != 0 && !optionCanBeNone) return;
    Set(!value_, true);
}

}  // namespace engine::ui

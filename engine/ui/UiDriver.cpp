/*
 * Finds UI objects by path, operates them with simulated touches and reads what they show. Aim
 * resolves a path and refuses, with a reason, when a touch would not reach the object; Click,
 * Press and Drag send their events to UICamera only after it, under one shared touch id. Type,
 * Toggle and Choose check for the component they need and then build on Click. A press left down
 * is remembered in UICamera's touch state, not here.
 */
#include "engine/ui/UiDriver.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

namespace {

std::string Quote(std::string_view p) { return "'" + std::string(p) + "'"; }

std::string At(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " at (%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

// A widget is judged by itself and the panel that may clip it. Without one, the object's own panel
// decides, else the nearest panel or widget above; with none at all it counts as visible.
bool ChainVisible(const GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    const Widget* w = go->GetComponent<Widget>();
    if (w) {
        if (!w->isVisible()) return false;
        const Panel* p = Panel::Find(go->transform());
        return !p || p->IsVisible(w->worldCorners());
    }
    // No widget: what is above it must not be faded out.
    if (const Panel* p = go->GetComponent<Panel>()) return p->isActiveAndEnabled() && p->finalAlpha() > 0;
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) {
        if (const Panel* p = t->gameObject()->GetComponent<Panel>()) return p->finalAlpha() > 0;
        if (const Widget* pw = t->gameObject()->GetComponent<Widget>()) return pw->finalAlpha() > 0;
    }
    return true;
}

// Checks everything short of tapping; gives the screen point.
UiResult Aim(std::string_view path, GameObject*& go, Vector2& screen) {
    // The checks run from missing to covered, so the message names the first obstacle. `go` and
    // `screen` may already be set when a check fails.
    go = UiDriver::Find(path);
    if (!go) return UiResult::Fail("no object at " + Quote(path));
    if (!go->activeInHierarchy()) return UiResult::Fail(Quote(path) + " is hidden (inactive)");
    if (!ChainVisible(go)) return UiResult::Fail(Quote(path) + " is hidden (transparent or clipped)");
    if (const Button* b = go->GetComponent<Button>(); b && !b->isEnabled())
        return UiResult::Fail(Quote(path) + " is disabled");
    Vector3 world;
    // Aims at the middle of the hit area when there is one, since the object's own position may
    // lie outside it; the box centre is local and must be transformed.
    if (const BoxCollider* box = go->GetComponent<BoxCollider>(); box && box->enabled())
        world = go->transform()->TransformPoint(box->center());
    else if (const Widget* w = go->GetComponent<Widget>())
        world = w->worldCenter();
    else
        world = go->transform()->position();
    Camera* cam = UICamera::CameraFor(go);
    if (!cam) return UiResult::Fail("no UI camera to touch " + Quote(path) + " through");
    Vector3 s = cam->WorldToScreenPoint(world);
    screen = {s.x, s.y};
    if (!cam->pixelRect().Contains(screen)) return UiResult::Fail(Quote(path) + " is off screen" + At(screen));
    UICamera::Hit hit;
    if (!UICamera::Raycast(screen, hit))
        return UiResult::Fail("nothing touchable at " + Quote(path) + At(screen) + " (no enabled hit area there)");
    GameObject* h = hit.object;
    // A hit above or below the object in the tree is accepted: aiming at a label inside a button
    // hits the button. A hit on a sibling's branch means the object is covered.
    bool same = h == go || h->transform()->IsChildOf(go->transform()) || go->transform()->IsChildOf(h->transform());
    if (!same) return UiResult::Fail(Quote(path) + " is covered by '" + UiDriver::PathOf(h) + "'" + At(screen));
    return UiResult::Ok();
}

GameObject* FindUnder(Transform* base, std::string_view rest, bool wantActive) {
    Transform* t = rest.empty() ? base : base->Find(rest);
    if (!t) return nullptr;
    if (wantActive && !t->gameObject()->activeInHierarchy()) return nullptr;
    return t->gameObject();
}

}  // namespace

std::string UiDriver::PathOf(const GameObject* go) {
    std::string p;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        p = p.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + p;
    return p;
}

// Tries active objects first and inactive ones in a second pass, so a hidden namesake never wins
// over an active match. For "Menu/Play" each pass looks for Play under a root named Menu, then for
// Menu/Play under each UI camera, then for Play under a Menu at any depth. Leading slashes are
// dropped.
GameObject* UiDriver::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Runtime& rt = Runtime::Get();
    std::vector<GameObject*> roots = rt.RootObjects();
    std::vector<UICamera*> cams = UICamera::list();
    std::vector<GameObject*> all;
    for (bool wantActive : {true, false}) {
        for (GameObject* r : roots)
            if (!r->isDestroying() && r->name() == first)
                if (GameObject* g = FindUnder(r->transform(), rest, wantActive)) return g;
        for (UICamera* u : cams)
            if (GameObject* g = FindUnder(u->transform(), path, wantActive)) return g;
        // The list of all objects is built only when the narrower searches miss, and is reused by
        // the second pass.
        if (all.empty()) all = rt.AllObjects();
        for (GameObject* o : all)
            if (!o->isDestroying() && o->name() == first)
                if (GameObject* g = FindUnder(o->transform(), rest, wantActive)) return g;
    }
    return nullptr;
}

UiResult UiDriver::ScreenPointOf(std::string_view path, Vector2& out) {
    GameObject* go = nullptr;
    return Aim(path, go, out);
}

// Press and release share one point, so no drag can start in between. Two calls on the same object
// within the double-click time also send OnDoubleClick.
UiResult UiDriver::Click(std::string_view path) {
    GameObject* go = nullptr;
    Vector2 p;
    UiResult r = Aim(path, go, p);
    if (!r) return r;
    UICamera::SimulatePress(UICamera::SimulatedId, p);
    UICamera::SimulateRelease(UICamera::SimulatedId, p);
    return r;
}

UiResult UiDriver::Press(std::string_view path, bool down) {
    GameObject* go = nullptr;
    Vector2 p;
    UiResult r = Aim(path, go, p);
    // Only a press can fail. A release is sent regardless, and UICamera ignores it if the touch is
    // not down. It aims anew, so a target that moved by the drag threshold since the press turns
    // the tap into a drag.
    if (!r && down) return r;
    if (!r) {
        // A release still goes where the press went, even when the object went away since.
        const TouchInfo* t = UICamera::currentTouch();
        p = t ? t->pos : Vector2{};
    }
    if (down) UICamera::SimulatePress(UICamera::SimulatedId, p);
    else UICamera::SimulateRelease(UICamera::SimulatedId, p);
    return UiResult::Ok();
}

UiResult UiDriver::Type(std::string_view path, std::string_view text) {
    GameObject* go = Find(path);
    if (!go) return UiResult::Fail("no object at " + Quote(path));
    InputField* in = go->GetComponent<InputField>();
    if (!in) return UiResult::Fail(Quote(path) + " is not an input");
    if (!in->isSelected()) {
        UiResult r = Click(path);
        if (!r) return r;
        // Text goes to whichever field is selected, so without this check it could land in another
        // one.
        if (!in->isSelected()) return UiResult::Fail(Quote(path) + " did not take the selection");
    }
    UICamera::SimulateText(text);
    return UiResult::Ok();
}

// UICamera turns the newline into a Submit of the selected field.
UiResult UiDriver::Submit(std::string_view path) { return Type(path, "\n"); }

UiResult UiDriver::Toggle(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return UiResult::Fail("no object at " + Quote(path));
    // Qualified because plain Toggle names this member function here.
    if (!go->GetComponent<ui::Toggle>()) return UiResult::Fail(Quote(path) + " is not a toggle");
    return Click(path);
}

// Moves in one step, so the handler gets a single OnDrag with the whole delta. A delta below the
// drag threshold, such as (3, 0) against 4, starts no drag and can still click.
UiResult UiDriver::Drag(std::string_view path, Vector2 delta) {
    GameObject* go = nullptr;
    Vector2 p;
    UiResult r = Aim(path, go, p);
    if (!r) return r;
    UICamera::SimulatePress(UICamera::SimulatedId, p);
    UICamera::SimulateMove(UICamera::SimulatedId, p + delta);
    UICamera::SimulateRelease(UICamera::SimulatedId, p + delta);
    return r;
}

UiResult UiDriver::Choose(std::string_view path, std::string_view item) {
    GameObject* go = Find(path);
    if (!go) return UiResult::Fail("no object at " + Quote(path));
    PopupList* pl = go->GetComponent<PopupList>();
    if (!pl) return UiResult::Fail(Quote(path) + " is not a popup list");
    if (!pl->isOpen()) {
        UiResult r = Click(path);
        if (!r) return r;
    }
    // Slashes separate path steps, so the one in an item such as "On/Off" is looked up as
    // "On_Off". The full path from the root is used instead of the given one, which may be
    // shortened.
    std::string entry = PathOf(go) + "/DropDown/" + text::ReplaceAll(item, "/", "_");
    if (!Find(entry)) return UiResult::Fail(Quote(path) + " has no item '" + std::string(item) + "'");
    return Click(entry);
}

// Asks less than Aim: the object may be off screen, covered or without a hit area.
bool UiDriver::IsShown(std::string_view path) {
    GameObject* go = Find(path);
    return go && ChainVisible(go);
}

// An input field's value comes before any label; a button's path gives the caption found below it.
// No text source gives nullopt, which differs from an empty text.
std::optional<std::string> UiDriver::TextOf(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return std::nullopt;
    if (const InputField* in = go->GetComponent<InputField>()) return in->value();
    if (const Label* l = go->GetComponent<Label>()) return l->text();
    if (const Label* l = go->GetComponentInChildren<Label>(true)) return l->text();
    return std::nullopt;
}

}  // namespace engine::ui

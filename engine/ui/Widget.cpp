/*
 * Works out the size, placement and inherited fading of UI widgets, reading the object hierarchy
 * afresh on each call. Alpha climbs from element to element through the virtual parentElement, and
 * visibility rests on that product. Corners and centres come from size and pivot in local space,
 * then pass through the object's transform. The size setters report a real change through
 * OnResize.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

Vector2 PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft: return {0, 1};
        case Pivot::Top: return {0.5f, 1};
        case Pivot::TopRight: return {1, 1};
        case Pivot::Left: return {0, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1, 0.5f};
        case Pivot::BottomLeft: return {0, 0};
        case Pivot::Bottom: return {0.5f, 0};
        case Pivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

bool ParsePivot(std::string_view text, Pivot& out) {
    // Must keep the order of the Pivot enum, since the index is cast to it: " Left " is trimmed
    // and lowered to "left", index 3, Pivot::Left. An unknown name leaves `out` untouched.
    static constexpr std::string_view kNames[] = {"topleft", "top",        "topright", "left",       "center",
                                                  "right",   "bottomleft", "bottom",   "bottomright"};
    std::string t = text::ToLowerAscii(text::Trim(text));
    for (int i = 0; i < 9; ++i) {
        if (t == kNames[i]) {
            out = static_cast<Pivot>(i);
            return true;
        }
    }
    return false;
}

float Element::finalAlpha() const {
    float a = alpha();
    for (Element* e = parentElement(); e; e = e->parentElement()) a *= e->alpha();
    return a;
}

namespace {
// The nearest enabled-or-not element on an ancestor of `t` (not on `t` itself).
Element* ElementAbove(const Transform* t) {
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
        GameObject* go = p->gameObject();
        // A panel on an object takes the alpha of everything drawn under it, so it is the
        // element that children see first; then a widget on that object.
        if (Panel* pn = go->GetComponent<Panel>()) return pn;
        if (Widget* w = go->GetComponent<Widget>()) return w;
    }
    return nullptr;
}
}  // namespace

Element* Element::parentElement() const { return ElementAbove(transform()); }

Element* Widget::parentElement() const {
    // ElementAbove starts at the parent, so a panel on the widget's own object is looked for here.
    // In the base version this check would make a panel its own parent, and finalAlpha would never
    // end.
    if (gameObject())
        if (Panel* p = gameObject()->GetComponent<Panel>()) return p;
    return ElementAbove(transform());
}

void Widget::setWidth(int w) {
    // Clamped before comparing, so -5 on a zero width counts as no change.
    w = std::max(0, w);
    if (w == width_) return;
    width_ = w;
    OnResize();
}

void Widget::setHeight(int h) {
    h = std::max(0, h);
    if (h == height_) return;
    height_ = h;
    OnResize();
}

void Widget::SetDimensions(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    // Both sides are stored before the single OnResize, so it never sees a half-changed size.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    OnResize();
}

Panel* Widget::panel() const { return gameObject() ? gameObject()->GetComponentInParent<Panel>() : nullptr; }

long long Widget::raycastDepth() const {
    const Panel* p = panel();
    // Widened before multiplying so large depths don't overflow int. Panel depth 3 and widget
    // depth 20 give 3020.
    return (p ? static_cast<long long>(p->depth()) * 1000 : 0) + depth_;
}

bool Widget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0; }

std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = pivotOffset();
    // A 100 x 40 widget with pivot TopLeft (0, 1) spans x 0 to 100 and y -40 to 0.
    float x0 = -po.x * static_cast<float>(width_), y0 = -po.y * static_cast<float>(height_);
    float x1 = x0 + static_cast<float>(width_), y1 = y0 + static_cast<float>(height_);
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    auto c = localCorners();
    if (const Transform* t = transform())
        for (auto& v : c) v = t->TransformPoint(v);
    return c;
}

Vector3 Widget::localCenter() const {
    Vector2 po = pivotOffset();
    return {(0.5f - po.x) * static_cast<float>(width_), (0.5f - po.y) * static_cast<float>(height_), 0};
}

Vector3 Widget::worldCenter() const {
    const Transform* t = transform();
    return t ? t->TransformPoint(localCenter()) : localCenter();
}

}  // namespace engine::ui

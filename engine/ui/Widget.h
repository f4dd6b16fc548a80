#pragma once
// The drawable rectangles of the UI toolkit.
//
// Element: anything with an alpha that fades what lies under it (widgets and panels).
// The final alpha of an element is its own alpha times the final alpha of the nearest
// element above it: for a widget that is a panel on its own object, or else the nearest
// widget or panel on an ancestor object. So fading a window's root widget or panel fades
// everything in it.
//
// Widget: a rectangle of `width` x `height` pixels placed by its pivot at its object's
// position, with a depth (higher draws on top within its panel), a colour (its alpha is
// the widget's own alpha) and the panel that draws it (the nearest panel on its object or
// an ancestor). A widget is visible when it is enabled, its object is active in the
// hierarchy and its final alpha is above 0.
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom-left corner, (1, 1) the top-right one.
Vector2 PivotOffset(Pivot p);
bool ParsePivot(std::string_view text, Pivot& out);

class Element : public Behaviour {
public:
    Element() = default;
    Element(const Element&) = default;

    virtual float alpha() const = 0;
    virtual void setAlpha(float a) = 0;
    float finalAlpha() const;
    // The element whose final alpha multiplies this one's (see above), or null.
    virtual Element* parentElement() const;
};

class Widget : public Element {
    ENGINE_COMPONENT(Widget)
public:
    Widget() = default;
    Widget(const Widget&) = default;

    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int w);
    void setHeight(int h);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot p) { pivot_ = p; }
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }

    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }
    // The depth touches are sorted by: the panel's depth x 1000 plus the widget's own, so a
    // widget given a depth of a thousand or more rises above the widgets of higher panels.
    long long raycastDepth() const;

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const override { return color_.a; }
    void setAlpha(float a) override { color_.a = a; }

    // The panel that draws this widget: the nearest on its object or an ancestor.
    Panel* panel() const;
    Element* parentElement() const override;

    bool isVisible() const;

    // Corners in the object's local space and in world space: bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    Vector3 localCenter() const;
    Vector3 worldCenter() const;

    // A short description of what the widget shows, for text dumps of the screen.
    virtual std::string Describe() const { return "widget"; }

protected:
    // Called after the size changed.
    virtual void OnResize() {}

    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_ = Color::white();
};

}  // namespace engine::ui

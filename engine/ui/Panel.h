#pragma once
// A panel draws the widgets below it (up to the next panel). Panels sort by `depth`
// (higher on top; widget depth sorts within a panel), carry an alpha for everything they
// draw, and can clip: with clipping on, only what lies inside the clip region shows and
// takes touches.
//
// The clip region is given in the panel's local space as centre and size
// (`baseClipRegion` = cx, cy, width, height) and is moved by `clipOffset`. A scroll view
// moves the panel's object and moves the clip offset back by the same amount, so the
// region stays put on screen while the content under it moves. `clipSoftness` is the
// width of the faded border inside the region (content is kept out of it when
// constraining).
#include <array>

#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Clipping { None, SoftClip, ConstrainButDontClip };
bool ParseClipping(std::string_view text, Clipping& out);

class Panel : public Element {
    ENGINE_COMPONENT(Panel)
public:
    Panel() = default;
    Panel(const Panel&) = default;

    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = mathf::Clamp01(a); }
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }

    Clipping clipping() const { return clipping_; }
    void setClipping(Clipping c) { clipping_ = c; }
    // Clipping that hides what lies outside (ConstrainButDontClip only constrains).
    bool clipsChildren() const { return clipping_ == Clipping::SoftClip; }
    bool hasClipRegion() const { return clipping_ != Clipping::None; }

    Vector4 baseClipRegion() const { return baseClipRegion_; }
    void setBaseClipRegion(Vector4 r) { baseClipRegion_ = r; }
    Vector2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vector2 o) { clipOffset_ = o; }
    Vector2 clipSoftness() const { return clipSoftness_; }
    void setClipSoftness(Vector2 s) { clipSoftness_ = s; }
    // Centre and size of the region in use (base region moved by the clip offset).
    Vector4 finalClipRegion() const;

    // True when the world point is not clipped by this panel or any panel above it.
    bool IsVisible(Vector3 worldPoint) const;
    // True when any part of the world-space rectangle (4 corners) shows through the clipping.
    bool IsVisible(const std::array<Vector3, 4>& worldCorners) const;

    // Corners of the clip region (bottom-left, top-left, top-right, bottom-right) in world
    // space; without a clip region, the screen as the UI camera sees it at this panel.
    std::array<Vector3, 4> worldCorners() const;
    // Same in the panel's local space.
    std::array<Vector3, 4> localCorners() const;

    // The move that brings content with local bounds [min, max] (panel space) inside the clip
    // region (less softness): content larger than the region is moved to cover it, smaller
    // content is aligned with the region's left or top edge.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

    // The panel drawing `t`'s object: the nearest on it or its ancestors.
    static Panel* Find(const Transform* t);

private:
    float alpha_ = 1;
    int depth_ = 0;
    Clipping clipping_ = Clipping::None;
    Vector4 baseClipRegion_{0, 0, 300, 200};
    Vector2 clipOffset_;
    Vector2 clipSoftness_{4, 4};
};

}  // namespace engine::ui

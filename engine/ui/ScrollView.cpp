/*
 * Moves a panel's content by drags, springs or direct calls while its clip region stays put on
 * screen. A drag start that passes shouldMove opens the drag; later deltas become panel distances
 * for MoveRelative, and the end may pull the content back, at once or by a SpringPanel. The spring
 * also moves a scroll view through MoveRelative, so both paths shift the clip offset and fire
 * onMoved. Starting a drag or setting a position first stops a running spring, since the two would
 * fight over the same position.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

// out is written only on a match; the digits follow the order of the enumerators.
bool ParseMovement(std::string_view text, Movement& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "horizontal" || t == "0") out = Movement::Horizontal;
    else if (t == "vertical" || t == "1") out = Movement::Vertical;
    else if (t == "unrestricted" || t == "2") out = Movement::Unrestricted;
    else return false;
    return true;
}

bool ParseDragEffect(std::string_view text, DragEffect& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "none" || t == "0") out = DragEffect::None;
    else if (t == "momentum" || t == "1") out = DragEffect::Momentum;
    else if (t == "momentumandspring" || t == "2") out = DragEffect::MomentumAndSpring;
    else return false;
    return true;
}

Panel* ScrollView::panel() const { return gameObject() ? gameObject()->GetComponent<Panel>() : nullptr; }

Bounds ScrollView::bounds() const {
    Panel* p = panel();
    const Transform* t = transform();
    if (!t) return {};
    // Content: everything below the scroll view's object.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    bool any = false;
    for (const Transform* c : t->children()) {
        bool found = false;
        Bounds b = CalculateRelativeWidgetBounds(p ? p->transform() : t, c, &found);
        // Children without widgets are skipped; counting their empty bounds could stretch the box
        // towards the origin.
        if (!found) continue;
        Vector3 bl = b.min(), bh = b.max();
        lo = {std::min(lo.x, bl.x), std::min(lo.y, bl.y), std::min(lo.z, bl.z)};
        hi = {std::max(hi.x, bh.x), std::max(hi.y, bh.y), std::max(hi.z, bh.z)};
        any = true;
    }
    if (!any) return {};
    // Centre and half size: x from -50 to 150 gives centre 50 and extent 100.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool ScrollView::shouldMove() const {
    if (!disableDragIfFits) return true;
    Panel* p = panel();
    if (!p) return true;
    Bounds b = bounds();
    Vector4 r = p->finalClipRegion();
    Vector2 soft = p->clipSoftness();
    // Softness takes a strip off both sides: width 400 with softness 10 leaves 380. The 1e-3 keeps
    // rounding errors from making fitting content draggable.
    float w = r.z - soft.x * 2, h = r.w - soft.y * 2;
    return (canMoveHorizontally() && b.extents.x * 2 > w + 1e-3f) || (canMoveVertically() && b.extents.y * 2 > h + 1e-3f);
}

void ScrollView::MoveRelative(Vector3 d) {
    Transform* t = transform();
    if (!t) return;
    t->setLocalPosition(t->localPosition() + d);
    if (Panel* p = panel()) {
        // Moving the object by 30 takes 30 off the offset, so the two shifts cancel for the
        // region.
        Vector2 co = p->clipOffset();
        p->setClipOffset({co.x - d.x, co.y - d.y});
    }
    onMoved.Invoke(this);
}

void ScrollView::MoveAbsolute(Vector3 world) {
    Transform* t = transform();
    if (!t) return;
    // Subtracting the transformed origin removes the translation and leaves a pure displacement.
    Vector3 a = t->InverseTransformPoint(world);
    Vector3 b = t->InverseTransformPoint(Vector3{});
    MoveRelative(a - b);
}

bool ScrollView::RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }

Vector3 ScrollView::ConstrainOffset() const {
    Panel* p = panel();
    if (!p) return {};
    Bounds b = bounds();
    Vector3 c = p->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    if (!canMoveHorizontally()) c.x = 0;
    if (!canMoveVertically()) c.y = 0;
    c.z = 0;
    return c;
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    if (!panel()) return false;
    Vector3 c = ConstrainOffset();
    if (!horizontal) c.x = 0;
    if (!vertical) c.y = 0;
    // Offsets of up to 0.1 units count as inside.
    if (c.sqrMagnitude() <= 0.01f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        // The target is rounded so that the content comes to rest on whole units. The result is
        // true as soon as the spring begins.
        Vector3 to = transform()->localPosition() + c;
        to = {std::round(to.x), std::round(to.y), to.z};
        SpringPanel::Begin(gameObject(), to, 13);
    } else {
        MoveRelative(c);
        currentMomentum = {};
    }
    return true;
}

void ScrollView::DisableSpring() {
    if (auto* sp = gameObject() ? gameObject()->GetComponent<SpringPanel>() : nullptr) sp->setEnabled(false);
}

void ScrollView::SetDragAmount(float x, float y, bool /*updateScrollbars*/) {
    Panel* p = panel();
    if (!p) return;
    DisableSpring();
    Bounds b = bounds();
    Vector4 r = p->finalClipRegion();
    Vector2 soft = p->clipSoftness();
    float cw = r.z - soft.x * 2, ch = r.w - soft.y * 2;
    float clipMinX = r.x - r.z * 0.5f + soft.x, clipMaxY = r.y + r.w * 0.5f - soft.y;
    float contentW = b.extents.x * 2, contentH = b.extents.y * 2;
    Vector3 d;
    if (canMoveHorizontally()) {
        // Content 1000 wide in a region of 400 at x = 0.5: wanted is -300, the left edge 300 left
        // of the region's.
        float wanted = contentW > cw ? (cw - contentW) * mathf::Clamp01(x) : 0;  // content min relative to clip min
        d.x = wanted - (b.min().x - clipMinX);
    }
    if (canMoveVertically()) {
        // y points up, so showing lower content means raising it: 1000 in 400 at y = 1 puts the
        // top 600 above the region's.
        float wanted = contentH > ch ? (contentH - ch) * mathf::Clamp01(y) : 0;  // content max above clip max
        d.y = wanted - (b.max().y - clipMaxY);
    }
    if (d.sqrMagnitude() > 0) MoveRelative(d);
    currentMomentum = {};
}

void ScrollView::ResetPosition() { SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true); }

Vector3 ScrollView::ScreenDeltaToLocal(Vector2 delta) const {
    const Transform* t = transform();
    if (!t) return {};
    Camera* cam = UICamera::CameraFor(gameObject());
    Vector3 w0, w1;
    if (cam) {
        Vector3 sp = cam->WorldToScreenPoint(t->position());
        w0 = cam->ScreenToWorldPoint(sp);
        w1 = cam->ScreenToWorldPoint({sp.x + delta.x, sp.y + delta.y, sp.z});
    } else {
        w0 = {};
        w1 = {delta.x, delta.y, 0};
    }
    // The result is added to localPosition, which is in the parent's space, so the parent does the
    // conversion.
    const Transform* parent = t->parent();
    Vector3 a = parent ? parent->InverseTransformPoint(w0) : w0;
    Vector3 b = parent ? parent->InverseTransformPoint(w1) : w1;
    return b - a;
}

void ScrollView::OnDragStart() {
    // A refused start leaves dragging_ false, which makes OnDrag and OnDragEnd ignore the rest of
    // the gesture.
    if (!shouldMove()) return;
    dragging_ = true;
    DisableSpring();
    currentMomentum = {};
    onDragStarted.Invoke(this);
}

void ScrollView::OnDrag(Vector2 delta) {
    if (!dragging_) return;
    Vector3 d = ScreenDeltaToLocal(delta);
    if (!canMoveHorizontally()) d.x = 0;
    if (!canMoveVertically()) d.y = 0;
    d.z = 0;
    MoveRelative(d);
}

void ScrollView::OnDragEnd() {
    if (!dragging_) return;
    dragging_ = false;
    // Momentum also ends in an instant move, since RestrictWithinBounds springs only for
    // MomentumAndSpring.
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect == DragEffect::None);
    onDragFinished.Invoke(this);
}

// ---------------------------------------------------------------- forwarding

ScrollView* DragScrollView::target() const {
    // Looked up anew at each event; with no target the drag is dropped.
    if (ScrollView* sv = scrollView.Get(transform())) return sv;
    return gameObject() ? gameObject()->GetComponentInParent<ScrollView>() : nullptr;
}

void DragScrollView::OnDragStart() {
    if (ScrollView* sv = target()) sv->OnDragStart();
}

void DragScrollView::OnDrag(Vector2 delta) {
    if (ScrollView* sv = target()) sv->OnDrag(delta);
}

void DragScrollView::OnDragEnd() {
    if (ScrollView* sv = target()) sv->OnDragEnd();
}

// ---------------------------------------------------------------- spring

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 localPosition, float strength) {
    if (!go) return nullptr;
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = localPosition;
    sp->strength = strength;
    sp->setEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    Transform* t = transform();
    float dt = Time::unscaledDeltaTime();
    Vector3 before = t->localPosition();
    // The remaining distance shrinks by exp(-strength * dt), so two half frames equal one full
    // frame. Strength 13 at 1/60 s covers about 19% of it.
    float k = 1 - std::exp(-strength * dt);
    Vector3 after = before + (target - before) * k;
    bool done = (after - target).sqrMagnitude() < 0.01f;
    // Snaps when within 0.1 units, because the exponential approach alone only gets ever closer.
    if (done) after = target;
    Vector3 d = after - before;
    if (auto* sv = gameObject()->GetComponent<ScrollView>()) {
        sv->MoveRelative(d);
    } else {
        t->setLocalPosition(after);
        if (auto* p = gameObject()->GetComponent<Panel>()) {
            Vector2 co = p->clipOffset();
            p->setClipOffset({co.x - d.x, co.y - d.y});
        }
    }
    if (done) {
        // Disabled before the signal, so a handler may call Begin again without its new spring
        // being switched off.
        setEnabled(false);
        onFinished.Invoke(this);
    }
}

}  // namespace engine::ui

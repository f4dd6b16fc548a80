#pragma once
// A scroll view sits on a clipping panel and moves the panel's content by dragging.
// Moving the content moves the panel's object and moves its clip offset back by the same
// amount (MoveRelative), so the clipped region stays where it is on screen.
//
// Drags come from touches on the scroll view's own hit area or bubble up from the items
// inside it (items that handle only clicks let drags pass). After a drag, with
// `restrictWithinPanel`, the content is brought back inside the panel: larger content
// covers the clip region, smaller content sits at its top (vertical) or left (horizontal)
// edge. There is no momentum: `currentMomentum` stays zero unless code sets it.
//
// DragScrollView forwards drags from a hit area outside the view.
//
// SpringPanel moves a panel's content to a target over a few frames (frame-rate
// independent exponential approach, unscaled time) and reports when it arrives.
#include "engine/Math.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class ProgressBar;

enum class Movement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };
bool ParseMovement(std::string_view text, Movement& out);
bool ParseDragEffect(std::string_view text, DragEffect& out);

class ScrollView : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(ScrollView)
public:
    ScrollView() = default;
    ScrollView(const ScrollView&) = default;

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    Vector3 currentMomentum;
    // Where ResetPosition puts the content: (0, 0) aligns its top-left with the region's.
    Vector2 relativePositionOnReset;
    Ref<ProgressBar> horizontalScrollBar;
    Ref<ProgressBar> verticalScrollBar;

    Signal<ScrollView*> onDragStarted;
    Signal<ScrollView*> onDragFinished;
    Signal<ScrollView*> onMoved;

    Panel* panel() const;
    bool isDragging() const { return dragging_; }
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    // Content bounds in the panel's local space.
    Bounds bounds() const;
    bool shouldMove() const;

    // Moves the content by `local` (panel space), clip region kept in place on screen.
    void MoveRelative(Vector3 local);
    void MoveAbsolute(Vector3 world);
    // The move that would bring the content inside the panel, along the axes the view
    // moves (zero when it lies inside, or without a panel).
    Vector3 ConstrainOffset() const;
    // Brings the content inside the panel; true when it had to move. `instant` false with a
    // spring drag effect springs it there.
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // 0..1 position of the content along each axis: 0 shows its left/top end, 1 its
    // right/bottom end (content that fits stays at its left/top).
    void SetDragAmount(float x, float y, bool updateScrollbars = true);
    void ResetPosition();
    void DisableSpring();

    unsigned HandledPointerEvents() const override { return PointerEvent::AnyDrag; }
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    // Screen pixels to panel-space distance.
    Vector3 ScreenDeltaToLocal(Vector2 delta) const;

private:
    bool dragging_ = false;
};

// Passes the drags of a hit area outside a scroll view (a background, a frame) on to it.
// `scrollView` defaults to the nearest scroll view above the object.
class DragScrollView : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(DragScrollView)
public:
    DragScrollView() = default;
    DragScrollView(const DragScrollView&) = default;

    ChildRef<ScrollView> scrollView;
    ScrollView* target() const;

    unsigned HandledPointerEvents() const override { return PointerEvent::AnyDrag; }
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
};

class SpringPanel : public Behaviour {
    ENGINE_COMPONENT(SpringPanel)
public:
    SpringPanel() = default;
    SpringPanel(const SpringPanel&) = default;

    Vector3 target;  // local position to reach
    float strength = 10;
    Signal<SpringPanel*> onFinished;

    // Starts (or retargets) the spring on the panel object `go`.
    static SpringPanel* Begin(GameObject* go, Vector3 localPosition, float strength);

    void Update() override;
};

}  // namespace engine::ui

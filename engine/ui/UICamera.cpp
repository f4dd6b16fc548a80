/*
 * Turns mouse, touch and keyboard input into notifications for scene objects. A single
 * process-wide State holds the enabled cameras, sixteen touch slots, the hover and the selection.
 * Each frame the camera enabled first reads the input and passes it through Slot to Press, Move or
 * Release, which hit-test with Raycast and deliver through Notify. The Simulate calls enter at the
 * same functions, so scripted input takes the same route. Handlers run in the middle of these
 * steps and may destroy objects or change the selection, so targets are held in Ref and tested
 * again after a call.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

struct State {
    // Raw pointers: OnDisable and the destructor take a camera out, so none outlives its object
    // here.
    std::vector<UICamera*> cameras;  // in enable order
    std::array<TouchInfo, 16> touches{};
    // A slot stays used after its touch goes up, so lastClick and clickTime are still there for
    // the next press with the same id.
    std::array<bool, 16> used{};
    // Points into `touches` and is not cleared on release, so the last touch stays readable
    // between events.
    TouchInfo* current = nullptr;
    Vector2 lastTouch;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    // Far off any screen, so the first frame counts as a mouse move and sets the hover.
    Vector2 lastMouse{-1e9f, -1e9f};
};

State& Cameras() {
    static State s;
    return s;
}

// Finds the slot of `id`, else resets and takes the first one that is unused or whose touch is up,
// which drops that touch's click history. With all sixteen held down, the last slot is taken over.
TouchInfo& Slot(int id) {
    State& s = Cameras();
    for (std::size_t i = 0; i < s.touches.size(); ++i)
        if (s.used[i] && s.touches[i].id == id) return s.touches[i];
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        if (!s.used[i] || !s.touches[i].down) {
            s.used[i] = true;
            s.touches[i] = TouchInfo{};
            s.touches[i].id = id;
            return s.touches[i];
        }
    }
    s.touches.back() = TouchInfo{};
    s.touches.back().id = id;
    return s.touches.back();
}

// Sends one notification to the nearest object, from `go` up, that handles it.
template <typename F>
void Notify(GameObject* go, unsigned event, const char* what, F&& call) {
    // An object handles the event when at least one enabled component asks for it; its other
    // interested components are then called too, but no parent is. Inactive objects are passed
    // over and the walk goes on above them.
    Ref<GameObject> cur(go);
    while (cur) {
        GameObject* obj = cur.get();
        bool handled = false;
        if (obj->activeInHierarchy()) {
            // `cur` is tested before `obj` is touched, because a handler may have destroyed the
            // object; the size is read again each round as handlers may add or remove components.
            for (std::size_t i = 0; cur && i < obj->components().size(); ++i) {
                Component* c = obj->components()[i].get();
                auto* h = dynamic_cast<PointerHandler*>(c);
                if (!h || !(h->HandledPointerEvents() & event)) continue;
                if (auto* b = c->As<Behaviour>(); b && !b->enabled()) continue;
                handled = true;
                Runtime::GuardCall(c, what, [&] { call(*h); });
            }
        }
        // Leaves before the parent is read when the object is gone.
        if (handled || !cur) return;
        Transform* up = obj->transform()->parent();
        cur = Ref<GameObject>(up ? up->gameObject() : nullptr);
    }
}

// Returns `best` unchanged when no enabled widget is found, so a caller passing LLONG_MIN can tell
// "none" from a real depth. Inactive children are skipped with everything below them.
long long HighestWidgetRaycastDepth(const Transform* t, long long best) {
    if (const Widget* w = t->gameObject()->GetComponent<Widget>(); w && w->isActiveAndEnabled())
        best = std::max(best, w->raycastDepth());
    for (const Transform* c : t->children())
        if (c->gameObject()->activeSelf()) best = HighestWidgetRaycastDepth(c, best);
    return best;
}

// The new hover is stored before either notification, so a handler that asks for hoveredObject
// already gets the new one.
void SetHovered(GameObject* go) {
    State& s = Cameras();
    if (s.hovered.get() == go) return;
    Ref<GameObject> old = s.hovered;
    s.hovered = Ref<GameObject>(go);
    if (old) Notify(old.get(), PointerEvent::Hover, "OnHover", [](PointerHandler& h) { h.OnHover(false); });
    if (go) Notify(go, PointerEvent::Hover, "OnHover", [](PointerHandler& h) { h.OnHover(true); });
}

GameObject* HitAt(Vector2 pos) {
    UICamera::Hit hit;
    return UICamera::Raycast(pos, hit) ? hit.object : nullptr;
}

// Starts a touch afresh but leaves lastClick and clickTime alone, since Release compares them to
// detect a double click. `current` is set before the first notification so that handlers can read
// the touch.
void Press(TouchInfo& t, Vector2 pos) {
    State& s = Cameras();
    t.down = true;
    t.pos = t.startPos = pos;
    t.delta = t.totalDelta = {};
    t.dragStarted = false;
    GameObject* go = HitAt(pos);
    t.pressed = Ref<GameObject>(go);
    t.dragged = Ref<GameObject>(go);
    s.current = &t;
    s.lastTouch = pos;
    if (go) Notify(go, PointerEvent::Press, "OnPress", [](PointerHandler& h) { h.OnPress(true); });
    // Selects after OnPress, and through the Ref instead of `go`, since the handler may have
    // destroyed the object. A press on empty space passes null and clears the selection.
    UICamera::setSelectedObject(t.pressed.get());
}

void Move(TouchInfo& t, Vector2 pos) {
    State& s = Cameras();
    t.delta = pos - t.pos;
    t.pos = pos;
    t.totalDelta += t.delta;
    s.current = &t;
    s.lastTouch = pos;
    // A touch that is up still updates its position, but sends nothing.
    if (!t.down || !t.dragged) return;
    UICamera* cam = UICamera::first();
    float threshold = cam ? cam->dragThreshold : 4.0f;
    // With a threshold of 4, moves of (2, 0) and (3, 0) total 2, then 5: the first sends nothing,
    // the second sends OnDragStart and OnDrag(5, 0). A further (1, 0) sends OnDrag(1, 0), so the
    // drags add up to totalDelta.
    if (!t.dragStarted) {
        if (t.totalDelta.magnitude() < threshold) return;
        t.dragStarted = true;
        Notify(t.dragged.get(), PointerEvent::DragStart, "OnDragStart", [](PointerHandler& h) { h.OnDragStart(); });
        // The first drag carries the whole movement, so dragged content follows the touch exactly.
        Vector2 d = t.totalDelta;
        if (t.dragged) Notify(t.dragged.get(), PointerEvent::Drag, "OnDrag", [d](PointerHandler& h) { h.OnDrag(d); });
        return;
    }
    Vector2 d = t.delta;
    Notify(t.dragged.get(), PointerEvent::Drag, "OnDrag", [d](PointerHandler& h) { h.OnDrag(d); });
}

// Sends, in order, the end of a drag and its drop, OnPress(false), then the click and double
// click. A cancelled touch still gets OnPress(false) but never clicks. A release without a press
// does nothing.
void Release(TouchInfo& t, Vector2 pos, bool cancelled) {
    State& s = Cameras();
    if (!t.down) return;
    // A jump at release goes through Move first, while `down` is still set, because Move drags
    // only then. Pressing at (10, 10) and releasing at (20, 10) therefore drags by (10, 0) and
    // does not click.
    if (pos.x != t.pos.x || pos.y != t.pos.y) Move(t, pos);
    t.down = false;
    s.current = &t;
    s.lastTouch = pos;
    Ref<GameObject> pressed = t.pressed;
    if (t.dragStarted) {
        Ref<GameObject> dragged = t.dragged;
        if (dragged) Notify(dragged.get(), PointerEvent::DragEnd, "OnDragEnd", [](PointerHandler& h) { h.OnDragEnd(); });
        if (GameObject* under = HitAt(pos); under && dragged) {
            GameObject* d = dragged.get();
            Notify(under, PointerEvent::Drop, "OnDrop", [d](PointerHandler& h) { h.OnDrop(d); });
        }
    }
    if (pressed) Notify(pressed.get(), PointerEvent::Press, "OnPress", [](PointerHandler& h) { h.OnPress(false); });
    // Hit-tests again after OnPress(false), since that handler may have moved or hidden the
    // object; the click needs the same object on top as at the press.
    if (!cancelled && !t.dragStarted && pressed && HitAt(pos) == pressed.get()) {
        Notify(pressed.get(), PointerEvent::Click, "OnClick", [](PointerHandler& h) { h.OnClick(); });
        UICamera* cam = UICamera::first();
        double now = Time::unscaledTime();
        double window = cam ? cam->doubleClickTime : 0.35;
        // Clicks on one object at 1.0 s and 1.2 s are 0.2 s apart, within 0.35, so the second also
        // sends OnDoubleClick. Setting clickTime to -1 makes a third click at 1.3 s count as a
        // first one again.
        if (pressed && t.lastClick.get() == pressed.get() && t.clickTime >= 0 && now - t.clickTime <= window) {
            t.clickTime = -1;
            Notify(pressed.get(), PointerEvent::DoubleClick, "OnDoubleClick", [](PointerHandler& h) { h.OnDoubleClick(); });
        } else {
            t.clickTime = now;
            t.lastClick = pressed;
        }
    }
    t.pressed.reset();
    t.dragged.reset();
}

// Cuts the text at control characters: "ab\bc\n" becomes Insert "ab", Backspace, Insert "c",
// Submit. The loop runs one step past the end to flush the last run. UTF-8 sequences stay whole,
// as their bytes never equal these characters.
void TypeText(std::string_view text) {
    InputField* in = InputField::selection();
    if (!in) return;
    Ref<InputField> keep(in);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size() && keep; ++i) {
        if (i < text.size() && text[i] != '\b' && text[i] != '\n' && text[i] != '\r') continue;
        if (i > start) keep->Insert(text.substr(start, i - start));
        if (i < text.size() && keep) {
            if (text[i] == '\b') keep->Backspace();
            else keep->Submit();
        }
        start = i + 1;
    }
}

}  // namespace

UICamera::~UICamera() {
    auto& v = Cameras().cameras;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Camera* UICamera::cachedCamera() const { return gameObject() ? gameObject()->GetComponent<Camera>() : nullptr; }

void UICamera::Awake() {
    if (!cachedCamera()) gameObject()->AddComponent<Camera>();
    KeepPixelPerfect();
}

// The search keeps a camera from being listed twice. A camera enabled again goes to the back, so
// another one may have become first() and now reads the input.
void UICamera::OnEnable() {
    auto& v = Cameras().cameras;
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    KeepPixelPerfect();
}

void UICamera::OnDisable() {
    State& s = Cameras();
    s.cameras.erase(std::remove(s.cameras.begin(), s.cameras.end(), this), s.cameras.end());
    if (s.cameras.empty()) {
        // No UI left to touch: forget every touch, the hover and the selection.
        std::vector<UICamera*> keep;
        keep.swap(s.cameras);
        // This also clears `current` and the click history, and sends no notifications. The camera
        // list's storage is set aside around the assignment and put back.
        s = State{};
        s.cameras.swap(keep);
    }
}

// Runs on every Update, so the size follows the window: a height of 720 gives 360. A size set by
// hand on the camera is overwritten while pixelPerfect is on.
void UICamera::KeepPixelPerfect() {
    if (!pixelPerfect) return;
    if (Camera* c = cachedCamera()) {
        c->orthographic = true;
        c->orthographicSize = static_cast<float>(Screen::height()) * 0.5f;
    }
}

// The sort is stable, so cameras of equal depth keep their enable order; a missing Camera counts
// as depth 0.
std::vector<UICamera*> UICamera::list() {
    std::vector<UICamera*> out = Cameras().cameras;
    std::stable_sort(out.begin(), out.end(), [](UICamera* a, UICamera* b) {
        Camera* ca = a->cachedCamera();
        Camera* cb = b->cachedCamera();
        return (ca ? ca->depth : 0) > (cb ? cb->depth : 0);
    });
    return out;
}

int UICamera::count() { return static_cast<int>(Cameras().cameras.size()); }

UICamera* UICamera::first() { return Cameras().cameras.empty() ? nullptr : Cameras().cameras.front(); }

Camera* UICamera::mainCamera() {
    UICamera* f = first();
    return f ? f->cachedCamera() : nullptr;
}

Camera* UICamera::CameraFor(const GameObject* go) {
    auto& cams = Cameras().cameras;
    if (!go) return mainCamera();
    // A UI camera above the object wins even when it does not see the object's layer.
    for (UICamera* u : cams)
        if (u->transform() && go->transform()->IsChildOf(u->transform())) return u->cachedCamera();
    for (UICamera* u : cams)
        if (Camera* c = u->cachedCamera(); c && c->SeesLayer(go->layer())) return c;
    return mainCamera();
}

// `out` is written only when something is hit, so it keeps its old content on false.
bool UICamera::Raycast(Vector2 screenPos, Hit& out) {
    auto& cams = Cameras().cameras;
    if (cams.empty()) return false;
    // Highest camera depth first, without building a sorted copy.
    float lastDepth = 1e30f;
    // Each round takes the greatest depth below the previous one, and cameras sharing it compete
    // together. Depths 1, 5, 5 give a round for 5, then one for 1; a third finds no depth left and
    // stops.
    for (std::size_t round = 0; round < cams.size(); ++round) {
        float depth = -1e30f;
        for (UICamera* u : cams)
            if (Camera* c = u->cachedCamera(); c && c->depth < lastDepth) depth = std::max(depth, c->depth);
        if (depth == -1e30f) break;
        lastDepth = depth;
        bool found = false;
        long long bestWidget = LLONG_MIN;
        float bestDist = 1e30f;
        for (UICamera* u : cams) {
            Camera* cam = u->cachedCamera();
            if (!cam || cam->depth != depth || !u->isActiveAndEnabled()) continue;
            if (!cam->pixelRect().Contains(screenPos)) continue;
            Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0});
            for (HitArea* area : HitArea::All()) {
                GameObject* go = area->hitObject();
                if (!go || go->isDestroying() || !go->activeInHierarchy()) continue;
                int layer = go->layer();
                // The range is tested before the shift, because shifting an int by a negative
                // count or by 32 is undefined.
                if (!cam->SeesLayer(layer) || layer < 0 || layer >= 32 || !(u->eventReceiverMask & (1 << layer))) continue;
                float dist;
                Vector3 point;
                if (!area->Raycast(ray, dist, point)) continue;
                const Widget* w = go->GetComponent<Widget>();
                if (w && !w->isVisible()) continue;
                const Panel* panel = Panel::Find(go->transform());
                if (panel && !panel->IsVisible(point)) continue;
                long long wd = w ? w->raycastDepth() : HighestWidgetRaycastDepth(go->transform(), LLONG_MIN);
                // In a panel of depth 2, an object without widgets gets 2 * 1000 - 1 = 1999, just
                // under a widget of depth 0 at 2000. Without a panel it gets -1.
                if (wd == LLONG_MIN) wd = (panel ? static_cast<long long>(panel->depth()) * 1000 : 0) - 1;
                // At equal depth and distance, `<=` lets the area later in HitArea::All() win.
                bool better = !found || wd > bestWidget || (wd == bestWidget && dist <= bestDist);
                if (!better) continue;
                found = true;
                bestWidget = wd;
                bestDist = dist;
                out = Hit{go, point, dist, cam};
            }
        }
        if (found) return true;
    }
    return false;
}

GameObject* UICamera::hoveredObject() { return Cameras().hovered.get(); }
GameObject* UICamera::selectedObject() { return Cameras().selected.get(); }

void UICamera::setSelectedObject(GameObject* go) {
    State& s = Cameras();
    if (s.selected.get() == go) return;
    Ref<GameObject> old = s.selected;
    s.selected = Ref<GameObject>(go);
    if (old) Notify(old.get(), PointerEvent::Select, "OnSelect", [](PointerHandler& h) { h.OnSelect(false); });
    // The old object's handler may have selected something else or destroyed `go`; then `go` is no
    // longer the selection and must not be told that it is.
    if (go && s.selected.get() == go)
        Notify(go, PointerEvent::Select, "OnSelect", [](PointerHandler& h) { h.OnSelect(true); });
}

const TouchInfo* UICamera::currentTouch() { return Cameras().current; }
Vector2 UICamera::lastTouchPosition() { return Cameras().lastTouch; }

void UICamera::SimulatePress(int id, Vector2 p) { Press(Slot(id), p); }
void UICamera::SimulateMove(int id, Vector2 p) { Move(Slot(id), p); }
void UICamera::SimulateRelease(int id, Vector2 p, bool cancelled) { Release(Slot(id), p, cancelled); }
void UICamera::SimulateText(std::string_view utf8) { TypeText(utf8); }
void UICamera::SimulateKey(KeyCode key) {
    InputField* in = InputField::selection();
    if (!in) return;
    if (key == KeyCode::Backspace) in->Backspace();
    else if (key == KeyCode::Return) in->Submit();
}

// Each camera keeps its own size, but only the first reads input; otherwise every event would be
// sent once per camera.
void UICamera::Update() {
    KeepPixelPerfect();
    if (first() != this) return;
    ProcessFrameInput();
}

void UICamera::ProcessFrameInput() {
    State& s = Cameras();
    if (useMouse) {
        Vector3 m3 = Input::mousePosition();
        Vector2 m{m3.x, m3.y};
        bool moved = m.x != s.lastMouse.x || m.y != s.lastMouse.y;
        if (Input::GetMouseButtonDown(0)) {
            Press(Slot(MouseId), m);
        } else if (moved) {
            // Looks for a mouse slot that is down instead of calling Slot, which would claim one
            // for a mouse merely passing over.
            for (std::size_t i = 0; i < s.touches.size(); ++i)
                if (s.used[i] && s.touches[i].id == MouseId && s.touches[i].down) Move(s.touches[i], m);
        }
        if (Input::GetMouseButtonUp(0)) Release(Slot(MouseId), m, false);
        // The hover stays put while the button is held, and is looked up only when the mouse
        // moves, not when objects move under it.
        if (moved && !Input::GetMouseButton(0)) SetHovered(HitAt(m));
        s.lastMouse = m;
    }
    if (useTouch) {
        for (const Touch& t : Input::touches()) {
            switch (t.phase) {
                case TouchPhase::Began: Press(Slot(t.fingerId), t.position); break;
                case TouchPhase::Moved: Move(Slot(t.fingerId), t.position); break;
                case TouchPhase::Ended: Release(Slot(t.fingerId), t.position, false); break;
                case TouchPhase::Canceled: Release(Slot(t.fingerId), t.position, true); break;
                case TouchPhase::Stationary: break;
            }
        }
    }
    if (useKeyboard && InputField::selection()) {
        if (!Input::inputString().empty()) TypeText(Input::inputString());
        if (Input::GetKeyDown(KeyCode::Backspace)) SimulateKey(KeyCode::Backspace);
        if (Input::GetKeyDown(KeyCode::Return)) SimulateKey(KeyCode::Return);
    }
}

}  // namespace engine::ui

/*
 * Scrolls the battle camera while the mouse pointer lies in a band along the screen edge. On each
 * frame off mobile, the pointer position is turned into a direction, the direction into a ground
 * vector, and the camera moves by that vector times speed and frame time. The first such step also
 * takes the camera away from its SmoothFollow component. Nothing happens until canUse is set.
 */
#include "hud/UIDragObCamera.h"

#include "battle/SmoothFollow.h"
#include "core/GameMethod.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "hud/UIViewerPersonInfo.h"

using engine::Vector2;

namespace {
float W() { return static_cast<float>(engine::Screen::width()); }
float H() { return static_cast<float>(engine::Screen::height()); }
}  // namespace

bool UIDragObCamera::InEquipArea(Vector2 p) const {
    return W() / 2 - equipXLimit <= p.x && p.x <= W() / 2 + equipXLimit && 10 < p.y && p.y < 50;
}
bool UIDragObCamera::InSkillArea(Vector2 p) const {
    return W() - skillXLimit <= p.x && p.x < W() - 10 && 10 < p.y && p.y < 50;
}
bool UIDragObCamera::InTopLeftConner(Vector2 p) const { return p.x < ConnerXLimit && p.y > H() - ConnerYLimit; }
bool UIDragObCamera::InTopRightConner(Vector2 p) const { return p.x > W() - ConnerXLimit && p.y > H() - ConnerYLimit; }
bool UIDragObCamera::InBottomLeftConner(Vector2 p) const { return p.x < ConnerXLimit && p.y < ConnerYLimit; }
bool UIDragObCamera::InBottomRightConner(Vector2 p) const { return p.x > W() - ConnerXLimit && p.y < ConnerYLimit; }
bool UIDragObCamera::InLeft(Vector2 p) const { return p.x < ConnerXLimit; }
bool UIDragObCamera::InRight(Vector2 p) const { return p.x > W() - ConnerXLimit; }
bool UIDragObCamera::InTop(Vector2 p) const { return p.y > H() - ConnerYLimit; }
bool UIDragObCamera::InBottom(Vector2 p) const { return p.y < ConnerYLimit; }

UIDragObCamera::RectDir UIDragObCamera::GetRectDir() const {
    const engine::Vector3 m = engine::Input::mousePosition();
    return GetRectDir({m.x, m.y});
}

// Corners go before the edges they touch, because a corner point passes the edge tests too: on a
// 1920 by 1080 screen (5, 1075) is top left, but also left and top. Bottom right can wait until
// after left, since those two bands lie on opposite sides.
UIDragObCamera::RectDir UIDragObCamera::GetRectDir(Vector2 p) const {
    if (InEquipArea(p) || InSkillArea(p)) return RectDir::None;
    if (InTopLeftConner(p)) return RectDir::TopLeft;
    if (InTopRightConner(p)) return RectDir::TopRight;
    if (InBottomLeftConner(p)) return RectDir::BottomLeft;
    if (InLeft(p)) return RectDir::Left;
    if (InBottomRightConner(p)) return RectDir::BottomRight;
    if (InRight(p)) return RectDir::Right;
    if (InTop(p)) return RectDir::Top;
    if (InBottom(p)) return RectDir::Bottom;
    return RectDir::None;
}

void UIDragObCamera::Update() {
    if (engine::Application::isMobilePlatform()) return;
    DragCamear();
}

void UIDragObCamera::DragCamear() {
    if (!canUse) return;
    // Only the frame of the press is skipped; holding the button does not stop the scroll.
    if (engine::ui::UICamera::selectedObject() && engine::Input::GetMouseButtonDown(0)) return;
    const RectDir dir = GetRectDir();
    if (dir == RectDir::None) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Transform* t = cam->transform();
    // Disabling the component makes this condition fail on later steps, so the angle is set once
    // per takeover, and again if the follow is re-enabled.
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera(); follow && follow->enabled()) {
        follow->setEnabled(false);
        t->setLocalEulerAngles({45, 45, 0});
    }
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) follow->target = nullptr;
    float fx = 0, fz = 0;
    // The vectors fit a camera turned 45 degrees about the vertical axis: up on the screen is +x
    // and +z on the ground, right is +x and -z. They are not normalized, so a straight edge
    // scrolls about 1.4 times as fast as a corner.
    switch (dir) {
        case RectDir::TopLeft: fx = 0.1f, fz = 1; break;
        case RectDir::Top: fx = 1, fz = 1; break;
        case RectDir::TopRight: fx = 1, fz = 0.1f; break;
        case RectDir::Left: fx = -1, fz = 1; break;
        case RectDir::Right: fx = 1, fz = -1; break;
        case RectDir::BottomLeft: fx = -1, fz = -0.1f; break;
        case RectDir::BottomRight: fx = -0.1f, fz = -1; break;
        case RectDir::Bottom: fx = -1, fz = -1; break;
        case RectDir::None: return;
    }
    const engine::Vector3 p = t->position();
    const float step = speed * engine::Time::deltaTime();
    const float z = p.z + fz * step;
    // Leaving the bounds on one axis drops the whole step, so the camera does not slide along a
    // border. At z 165.5 a top step of 1 would reach 166.5, and x stays put as well.
    if (z < 6.8f || z > 166) return;
    const float x = p.x + fx * step;
    if (x < 6.7f || x > 154) return;
    if (UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get()) heads->SetVib();
    t->setPosition({x, p.y, z});
}

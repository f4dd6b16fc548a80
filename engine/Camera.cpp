/*
 * Keeps the list of enabled cameras and converts points between world, viewport (0 to 1 across the
 * camera's rectangle) and screen pixels. The matrices are rebuilt from the transform and lens
 * fields at each call, and the frustum tests derive from them. The z of viewport and screen points
 * is the distance ahead of the camera, which lets the conversions be reversed. Rendering records
 * what would be written and runs the object's image effects in a chain.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}

// Removing an unlisted camera is harmless, so the destructor may repeat what OnDisable did.
// TouchShape makes main() search again; without it the cached pointer could outlive the camera.
void Unlist(Camera* c) {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
    GameObject::TouchShape();
}
}  // namespace

Camera::~Camera() { Unlist(this); }

void Camera::OnEnable() {
    auto& v = Enabled();
    // The list keeps the order of enabling, and main() takes the first match in it.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    GameObject::TouchShape();
}

void Camera::OnDisable() { Unlist(this); }

Camera* Camera::main() {
    // Asked by many components every frame: the answer holds while nothing that decides it
    // has changed.
    static std::uint64_t seen = ~std::uint64_t{0};
    static Camera* found = nullptr;
    if (seen == GameObject::ShapeVersion()) return found;
    found = nullptr;
    for (Camera* c : Enabled()) {
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera") && c->gameObject()->activeInHierarchy()) {
            found = c;
            break;
        }
    }
    // A null result is remembered too, so scenes without a main camera do not search on every
    // call.
    seen = GameObject::ShapeVersion();
    return found;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // rect holds fractions of the screen: x 0.5 and width 0.5 on 1920 pixels give 960 and 960.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Scale is left out, so scaling the camera's object does not stretch the view.
    Matrix4x4 world = t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    Matrix4x4 flip;  // camera space looks along -z
    flip.at(2, 2) = -1;
    return flip * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        // orthographicSize is half the height: 5 at aspect 2 shows 20 by 10 units.
        float hh = orthographicSize, hw = orthographicSize * a;
        return Matrix4x4::Ortho(-hw, hw, -hh, hh, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1};
    float w = clip.w;
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    // After the divide by w, -1..1 becomes 0..1. The z is the view distance, not clip depth, as
    // ViewportToWorldPoint expects.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1, d = v.z;
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = orthographicSize * aspect();
    } else {
        // Half the view's height at distance d. With 90 degrees, d 10 and aspect 2 the halves are
        // 10 and 20, so viewport (0.75, 0.5) becomes view (10, 0, -10).
        halfH = d * std::tan(fieldOfView * kDeg2Rad / 2);
        halfW = halfH * aspect();
    }
    Vector3 view{nx * halfW, ny * halfH, -d};
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    Vector3 dir;
    if (orthographic) {
        dir = transform() ? transform()->forward() : Vector3::forward();
    } else {
        Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, farClipPlane});
        // Perspective rays spread, so a second point on the far plane gives the direction;
        // orthographic ones all run along forward.
        dir = farPoint - nearPoint;
    }
    return {nearPoint, dir.normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// A point is inside when each clip coordinate lies within -w..w, so adding a row to the w row, or
// subtracting it, gives one plane: left, right, bottom, top, near, far, with normals pointing
// inward.
std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
    Matrix4x4 m = projectionMatrix() * worldToCameraMatrix();
    auto row = [&](int r) { return Vector4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](Vector4 a, Vector4 b, float sign) {
        Vector3 n{a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z};
        float d = a.w + sign * b.w;
        float len = n.magnitude();
        // Unit normals turn plane distances into world units, which the small tolerance in
        // IsVisible relies on.
        if (len > 0) {
            n = n / len;
            d /= len;
        }
        return Plane{n, d};
    };
    return {make(r3, r0, 1), make(r3, r0, -1), make(r3, r1, 1), make(r3, r1, -1), make(r3, r2, 1), make(r3, r2, -1)};
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    Vector3 lo = b.min(), hi = b.max();
    for (const Plane& p : planes) {
        // The box corner farthest along the plane normal.
        Vector3 v{p.normal.x >= 0 ? hi.x : lo.x, p.normal.y >= 0 ? hi.y : lo.y, p.normal.z >= 0 ? hi.z : lo.z};
        // If even that corner is behind a plane, the whole box is outside. True means not ruled
        // out: a box past a frustum corner can be behind no single plane.
        if (p.GetDistanceToPoint(v) < 0) return false;
    }
    return true;
}

bool Camera::IsVisible(Vector3 p) const {
    for (const Plane& pl : CalculateFrustumPlanes())
        if (pl.GetDistanceToPoint(p) < -1e-4f) return false;
    return true;
}

bool Camera::IsVisible(const Bounds& b) const { return TestPlanesAABB(CalculateFrustumPlanes(), b); }

void Camera::Render() { RenderInto({}); }

void Camera::RenderWithShader(const std::string& shader, const std::string&) { RenderInto(shader); }

void Camera::RenderInto(const std::string& replacement) {
    ++renders_;
    lastReplacement_ = replacement;
    // The effects of the object, in component order, enabled ones only.
    std::vector<ImageEffect*> effects;
    if (GameObject* go = gameObject()) {
        for (const auto& c : go->components()) {
            auto* e = dynamic_cast<ImageEffect*>(c.get());
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (e && (!b || b->enabled())) effects.push_back(e);
        }
    }
    const std::string drawn = (gameObject() ? gameObject()->name() : std::string()) + (replacement.empty() ? "" : " with " + replacement);
    if (effects.empty()) {
        if (targetTexture) {
            targetTexture->lastWrite = drawn;
            ++targetTexture->writes;
        }
        return;
    }
    const int w = pixelWidth(), h = pixelHeight();
    RenderTexture* source = RenderTexture::GetTemporary(w, h, 24);
    source->lastWrite = drawn;
    ++source->writes;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        // With two effects, source A goes to temporary B, A is released, then B goes to the target
        // and is released. The last destination is targetTexture, null or not, and is not released
        // here.
        RenderTexture* destination = last ? targetTexture : RenderTexture::GetTemporary(w, h, 0);
        Component* owner = dynamic_cast<Component*>(effects[i]);
        ImageEffect* effect = effects[i];
        Runtime::GuardCall(owner, "OnRenderImage", [&] { effect->OnRenderImage(source, destination); });
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
}

}  // namespace engine

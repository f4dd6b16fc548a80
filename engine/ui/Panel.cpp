/*
 * Works out where a panel's clip region lies, what shows through it and how far content must move
 * to fit it. The region is kept in the panel's local space, so points are brought into that space
 * before they are compared. Visibility tests climb from panel to enclosing panel, and one clipping
 * panel that excludes the point or rectangle settles the answer. ConstrainButDontClip still
 * supplies corners and limits for constraining, but hides nothing in those tests.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

bool ParseClipping(std::string_view text, Clipping& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "none" || t == "0") out = Clipping::None;
    else if (t == "softclip" || t == "1") out = Clipping::SoftClip;
    else if (t == "constrainbutdontclip" || t == "2") out = Clipping::ConstrainButDontClip;
    else return false;
    return true;
}

Vector4 Panel::finalClipRegion() const {
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z, baseClipRegion_.w};
}

bool Panel::IsVisible(Vector3 worldPoint) const {
    for (const Panel* p = this; p;) {
        if (p->clipsChildren() && p->transform()) {
            Vector3 l = p->transform()->InverseTransformPoint(worldPoint);
            Vector4 r = p->finalClipRegion();
            // The small tolerance keeps a point on the border visible despite rounding in the
            // transform.
            if (std::fabs(l.x - r.x) > r.z * 0.5f + 1e-3f || std::fabs(l.y - r.y) > r.w * 0.5f + 1e-3f) return false;
        }
        // Starts at the parent because Find also looks on the given object itself; from the own
        // transform it would return this panel again and the loop would not end.
        const Transform* up = p->transform() ? p->transform()->parent() : nullptr;
        p = up ? Find(up) : nullptr;
    }
    return true;
}

bool Panel::IsVisible(const std::array<Vector3, 4>& corners) const {
    for (const Panel* p = this; p;) {
        if (p->clipsChildren() && p->transform()) {
            Vector4 r = p->finalClipRegion();
            float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
            // The corners are reduced to an upright box in panel space, so a rotated rectangle can
            // count as showing when only its box reaches the region. Touching the edge counts as
            // showing too.
            for (const Vector3& c : corners) {
                Vector3 l = p->transform()->InverseTransformPoint(c);
                minX = std::min(minX, l.x);
                maxX = std::max(maxX, l.x);
                minY = std::min(minY, l.y);
                maxY = std::max(maxY, l.y);
            }
            float hw = r.z * 0.5f, hh = r.w * 0.5f;
            if (maxX < r.x - hw || minX > r.x + hw || maxY < r.y - hh || minY > r.y + hh) return false;
        }
        const Transform* up = p->transform() ? p->transform()->parent() : nullptr;
        p = up ? Find(up) : nullptr;
    }
    return true;
}

std::array<Vector3, 4> Panel::localCorners() const {
    if (hasClipRegion()) {
        Vector4 r = finalClipRegion();
        float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
        return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
    }
    auto w = worldCorners();
    if (const Transform* t = transform())
        for (auto& v : w) v = t->InverseTransformPoint(v);
    return w;
}

std::array<Vector3, 4> Panel::worldCorners() const {
    const Transform* t = transform();
    if (hasClipRegion()) {
        Vector4 r = finalClipRegion();
        float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
        std::array<Vector3, 4> c{Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
        if (t)
            for (auto& v : c) v = t->TransformPoint(v);
        return c;
    }
    // The whole screen, on the plane of this panel, as its UI camera sees it.
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (Camera* cam = UICamera::CameraFor(gameObject())) {
        // Distance of the panel from the camera along its view direction; the four screen corners
        // are taken at this depth.
        float d = Vector3::Dot((t ? t->position() : Vector3{}) - cam->transform()->position(), cam->transform()->forward());
        return {cam->ScreenToWorldPoint({0, 0, d}), cam->ScreenToWorldPoint({0, sh, d}), cam->ScreenToWorldPoint({sw, sh, d}),
                cam->ScreenToWorldPoint({sw, 0, d})};
    }
    // Without a camera, the screen is centred on the world origin at one unit per pixel.
    return {Vector3{-sw / 2, -sh / 2, 0}, Vector3{-sw / 2, sh / 2, 0}, Vector3{sw / 2, sh / 2, 0}, Vector3{sw / 2, -sh / 2, 0}};
}

Vector3 Panel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = finalClipRegion();
    if (!hasClipRegion()) {
        auto c = localCorners();
        // With no clip region the screen takes its place; corners 0 and 2 are bottom-left and
        // top-right, enough for centre and size.
        r = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // Held to half the size so the limits cannot cross: a region 6 wide with softness 4 uses 3,
    // and both limits meet at its centre.
    float sx = hasClipRegion() ? std::min(clipSoftness_.x, r.z * 0.5f) : 0;
    float sy = hasClipRegion() ? std::min(clipSoftness_.y, r.w * 0.5f) : 0;
    float aMinX = r.x - r.z * 0.5f + sx, aMaxX = r.x + r.z * 0.5f - sx;
    float aMinY = r.y - r.w * 0.5f + sy, aMaxY = r.y + r.w * 0.5f - sy;
    Vector3 off;
    // x: larger content covers the area, smaller content sits at its left edge
    if (max.x - min.x > aMaxX - aMinX) {
        // Moves only when a gap shows on one side. For an area of -100 to 100, content from -80 to
        // 170 moves by -20 and then spans -100 to 150.
        if (min.x > aMinX) off.x = aMinX - min.x;
        else if (max.x < aMaxX) off.x = aMaxX - max.x;
    } else {
        off.x = aMinX - min.x;
    }
    // y: larger content covers the area, smaller content sits at its top edge
    if (max.y - min.y > aMaxY - aMinY) {
        if (max.y < aMaxY) off.y = aMaxY - max.y;
        else if (min.y > aMinY) off.y = aMinY - min.y;
    } else {
        off.y = aMaxY - max.y;
    }
    return off;
}

Panel* Panel::Find(const Transform* t) { return t ? t->gameObject()->GetComponentInParent<Panel>() : nullptr; }

}  // namespace engine::ui

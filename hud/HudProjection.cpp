/*
 * Carries world points to HUD positions by two routes. WorldToUi and WorldToLocal go step by step,
 * each with a cache of one entry that lasts at most a frame. MakeMap folds both steps into one
 * UiMap, keeps it as long as its inputs stay equal, and publishes it through lastMap and lastFrame
 * for the header's inline helpers. The caches are plain globals without locks, so the calls belong
 * on one thread.
 */
#include "hud/HudProjection.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Vantrel::Hud {

namespace {
// What a cached matrix was worked out for.
struct Key {
    const void* a = nullptr;
    const void* b = nullptr;
    int frame = -1;
    int width = 0, height = 0;
    engine::Vector3 posA, posB;
    engine::Quaternion rotA, rotB;
    engine::Vector3 scaleA;
    bool operator==(const Key& o) const {
        return a == o.a && b == o.b && frame == o.frame && width == o.width && height == o.height && posA == o.posA &&
               posB == o.posB && rotA == o.rotA && rotB == o.rotB && scaleA == o.scaleA;
    }
};

// Local values are cheap to read but show only the object's own movement. The frame number covers
// the rest: a change further up the hierarchy is picked up in the next frame at the latest. A null
// transform leaves its fields at their defaults, so two such keys still compare equal.
void Stamp(Key& k, const engine::Transform* ta, const engine::Transform* tb) {
    k.frame = engine::Time::frameCount();
    k.width = engine::Screen::width();
    k.height = engine::Screen::height();
    if (ta) {
        k.posA = ta->localPosition();
        k.rotA = ta->localRotation();
        k.scaleA = ta->localScale();
    }
    if (tb) {
        k.posB = tb->localPosition();
        k.rotB = tb->localRotation();
    }
}

// There is one entry, so callers that alternate between two camera pairs rebuild the matrices on
// each switch.
struct Cameras {
    Key key;
    engine::Matrix4x4 mainView, mainProjection, uiToWorld;
    engine::Rect mainRect, uiRect;
    float uiHalfW = 0, uiHalfH = 0;
} g_cameras;

struct Parent {
    Key key;
    engine::Matrix4x4 worldToLocal;
} g_parent;

// Everything a map is made from. While none of it changes the map stands, from frame to
// frame: the cameras' places in the world and their lenses and viewports, and the parent's
// place, turn and scale in the world.
struct CameraInputs {
    engine::Vector3 pos;
    engine::Quaternion rot;
    engine::Rect rect;
    float aspect = 0, fov = 0, nearClip = 0, farClip = 0, orthoSize = 0;
    bool ortho = false;
    bool operator==(const CameraInputs& o) const {
        return pos == o.pos && rot == o.rot && rect.x == o.rect.x && rect.y == o.rect.y && rect.width == o.rect.width &&
               rect.height == o.rect.height && aspect == o.aspect && fov == o.fov && nearClip == o.nearClip &&
               farClip == o.farClip && orthoSize == o.orthoSize && ortho == o.ortho;
    }
};

// World position and rotation are read here, unlike in Stamp, because a map may outlive its frame
// and must notice when an ancestor moves the camera. Any further camera setting that affects the
// matrices has to be added here and to the comparison, or an outdated map would be reused.
CameraInputs InputsOf(const engine::Camera& c) {
    CameraInputs in;
    if (const engine::Transform* t = c.transform()) {
        in.pos = t->position();
        in.rot = t->rotation();
    } else {
        in.rot = engine::Quaternion::identity();
    }
    in.rect = c.pixelRect();
    in.aspect = c.aspect();
    in.fov = c.fieldOfView;
    in.nearClip = c.nearClipPlane;
    in.farClip = c.farClipPlane;
    in.orthoSize = c.orthographicSize;
    in.ortho = c.orthographic;
    return in;
}

struct MapInputs {
    CameraInputs main, ui;
    engine::Vector3 parentPos, parentScale;
    engine::Quaternion parentRot;
    bool operator==(const MapInputs& o) const {
        return main == o.main && ui == o.ui && parentPos == o.parentPos && parentScale == o.parentScale &&
               parentRot == o.parentRot;
    }
};

// Two maps are kept (the plates' and the numbers'), so that they do not push each other out.
struct Combined {
    bool made = false;
    MapInputs inputs;
    detail::UiMap map;
};
Combined g_combined[2];
// The slot that the next new map overwrites, going 0, 1, 0 and so on, whichever slot was used
// last.
int g_nextSlot = 0;
}  // namespace

bool WorldToUi(const engine::Camera* main, const engine::Camera* ui, engine::Vector3 world, engine::Vector3& out) {
    if (!main || !ui) return false;
    Key key;
    key.a = main;
    key.b = ui;
    Stamp(key, main->transform(), ui->transform());
    Cameras& c = g_cameras;
    if (!(key == c.key)) {
        c.key = key;
        c.mainView = main->worldToCameraMatrix();
        c.mainProjection = main->projectionMatrix();
        c.uiToWorld = ui->cameraToWorldMatrix();
        c.mainRect = main->pixelRect();
        c.uiRect = ui->pixelRect();
        // At depth 0 a perspective UI camera collapses onto its own position.
        c.uiHalfH = ui->orthographic ? ui->orthographicSize : 0;
        c.uiHalfW = c.uiHalfH * ui->aspect();
    }
    // Through the main camera to the screen...
    const engine::Vector3 view = c.mainView.MultiplyPoint3x4(world);
    const engine::Vector4 clip = c.mainProjection * engine::Vector4{view.x, view.y, view.z, 1};
    // A point level with the camera has w near 0, and the tiny substitute avoids dividing by zero.
    // Points behind the camera are not filtered out: a true result means that both cameras were
    // given, not that the point is in view.
    float w = clip.w;
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    // With both viewports at 0 and 1280 wide, clip.x / w = 0.5 gives sx = 1.5 * 0.5 * 1280 = 960.
    // Then vx = 960 / 1280 = 0.75, and 0.75 * 2 - 1 = 0.5 puts the point halfway from the UI
    // camera's centre to its right edge.
    const float sx = c.mainRect.x + (clip.x / w + 1) * 0.5f * c.mainRect.width;
    const float sy = c.mainRect.y + (clip.y / w + 1) * 0.5f * c.mainRect.height;
    // ...and back onto the UI camera's plane.
    const float vx = c.uiRect.width != 0 ? (sx - c.uiRect.x) / c.uiRect.width : 0;
    const float vy = c.uiRect.height != 0 ? (sy - c.uiRect.y) / c.uiRect.height : 0;
    out = c.uiToWorld.MultiplyPoint3x4({(vx * 2 - 1) * c.uiHalfW, (vy * 2 - 1) * c.uiHalfH, 0});
    return true;
}

engine::Vector3 WorldToLocal(const engine::Transform* parent, engine::Vector3 world) {
    if (!parent) return world;
    Key key;
    key.a = parent;
    // The grandparent takes the second place in the stamp, so its own move or turn within the
    // frame also refreshes the matrix. It may be null for a root parent.
    Stamp(key, parent, parent->parent());
    if (!(key == g_parent.key)) {
        g_parent.key = key;
        g_parent.worldToLocal = parent->worldToLocalMatrix();
    }
    return g_parent.worldToLocal.MultiplyPoint3x4(world);
}

const detail::UiMap* detail::MakeMap(const engine::Camera* main, const engine::Camera* ui, const engine::Transform* parent) {
    if (!main || !ui) return nullptr;
    MapInputs in;
    in.main = InputsOf(*main);
    in.ui = InputsOf(*ui);
    // Where the parent is now, through all its ancestors.
    in.parentPos = parent ? parent->position() : engine::Vector3::zero();
    in.parentRot = parent ? parent->rotation() : engine::Quaternion::identity();
    in.parentScale = parent ? parent->lossyScale() : engine::Vector3::one();
    Combined* c = nullptr;
    // Pointers alone would not do: the same cameras and parent may have moved since, so the
    // recorded inputs must match too.
    for (Combined& slot : g_combined)
        if (slot.made && slot.map.main == main && slot.map.ui == ui && slot.map.parent == parent && slot.inputs == in)
            c = &slot;
    if (!c) {
        // A miss rewrites a slot in place. A UiMap pointer from an earlier call can then describe
        // other cameras or another parent, so callers should not hold it across further calls to
        // MakeMap.
        c = &g_combined[g_nextSlot];
        g_nextSlot = (g_nextSlot + 1) % 2;
        c->made = true;
        c->inputs = in;
        UiMap& m = c->map;
        m.main = main;
        m.ui = ui;
        m.parent = parent;
        const engine::Matrix4x4 viewProjection = main->projectionMatrix() * main->worldToCameraMatrix();
        // Stored by column, because Apply scales whole columns by x, y and z and adds the last
        // one.
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) m.viewProjection[col][row] = viewProjection.at(row, col);
        const engine::Matrix4x4 uiToWorld = ui->cameraToWorldMatrix();
        const engine::Matrix4x4 toLocal = parent ? parent->worldToLocalMatrix() : engine::Matrix4x4::identity();
        const engine::Rect mr = in.main.rect, ur = in.ui.rect;
        // A perspective UI camera gives 0 for both halves, so perX and perY become zero and each
        // point lands on that camera's position.
        const float halfH = in.ui.ortho ? in.ui.orthoSize : 0, halfW = halfH * in.ui.aspect;
        // Three normalised screen points through the rest of the way fix the affine map.
        auto through = [&](float nx, float ny) {
            const float sx = mr.x + (nx + 1) * 0.5f * mr.width, sy = mr.y + (ny + 1) * 0.5f * mr.height;
            const float vx = ur.width != 0 ? (sx - ur.x) / ur.width : 0, vy = ur.height != 0 ? (sy - ur.y) / ur.height : 0;
            return toLocal.MultiplyPoint3x4(uiToWorld.MultiplyPoint3x4({(vx * 2 - 1) * halfW, (vy * 2 - 1) * halfH, 0}));
        };
        auto lanes = [](engine::Vector3 v) { return Lanes{v.x, v.y, v.z, 0}; };
        // The perspective divide is the only step that is not affine, and Apply does it
        // beforehand. If the centre maps to x = 0 and the right edge to x = 2, perX.x is 2 and a
        // screen x of 0.5 lands at 1.
        const engine::Vector3 origin = through(0, 0);
        m.origin = lanes(origin);
        m.perX = lanes(through(1, 0) - origin);
        m.perY = lanes(through(0, 1) - origin);
    }
    // Also set when a kept slot was found, so that later placements in this frame skip gathering
    // and comparing the inputs.
    lastMap = &c->map;
    lastFrame = engine::Time::frameCount();
    return &c->map;
}

}  // namespace Vantrel::Hud

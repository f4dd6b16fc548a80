#pragma once
// Where the HUD puts a widget over a unit: a world point over the battle projected to the
// screen by the main camera and taken back onto the UI camera's plane (depth 0), and from
// there into a widget parent's space. The cameras' and the parent's matrices are worked
// out once a frame (and again when a camera or the parent moves or the screen changes), so
// that hundreds of life plates cost a few multiplications each.
#include <cmath>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Vantrel::Hud {

// The UI-world point over `world`, as main->WorldToScreenPoint followed by
// ui->ScreenToWorldPoint at depth 0; false when a camera is missing.
bool WorldToUi(const engine::Camera* main, const engine::Camera* ui, engine::Vector3 world, engine::Vector3& out);

// The local position in `parent` of a world point (the world point itself without a parent).
engine::Vector3 WorldToLocal(const engine::Transform* parent, engine::Vector3 world);

namespace detail {
// Four floats a register: a column of the matrix, or a point with a spare lane.
using Lanes = float __attribute__((vector_size(16)));

// The whole way from a world point to a parent's space: the main camera's view and
// projection as one matrix, then, after the perspective divide, one affine map of the
// normalised screen point (the viewports, the UI camera's plane and the parent). Kept in
// lanes, so that a placement is a handful of wide multiplications; each lane adds in the
// order the scalar sums would, so the result is the same to the bit.
struct UiMap {
    const engine::Camera* main = nullptr;
    const engine::Camera* ui = nullptr;
    const engine::Transform* parent = nullptr;
    Lanes viewProjection[4] = {};        // the matrix's columns
    Lanes origin = {}, perX = {}, perY = {};  // local point = origin + ndc.x * perX + ndc.y * perY
};

inline void Apply(const UiMap& c, engine::Vector3 p, engine::Vector3& out) {
    const Lanes* a = c.viewProjection;
    const Lanes clip = a[0] * p.x + a[1] * p.y + a[2] * p.z + a[3];  // x, y, z, w
    float w = clip[3];
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    const Lanes ndc = clip / w;
    const Lanes at = c.origin + c.perX * ndc[0] + c.perY * ndc[1];
    out = {at[0], at[1], at[2]};
}

// The map of the latest placement and the frame it was made in: within one frame the
// cameras and the parent are taken as they were at the frame's first placement, so that
// most placements of a frame (hundreds of plates under one parent) are answered inline.
inline const UiMap* lastMap = nullptr;
inline int lastFrame = -1;

// The map from `main` and `ui` into `parent`'s space as it stands now, kept as the frame's
// latest; none when a camera is missing.
const UiMap* MakeMap(const engine::Camera* main, const engine::Camera* ui, const engine::Transform* parent);

// The frame's latest map when it was made this frame from these cameras into `parent`.
inline const UiMap* Made(const void* main, const void* ui, const engine::Transform* parent) {
    const UiMap* m = lastMap;
    if (!m || lastFrame != engine::Time::frameCount()) return nullptr;
    return m->parent == parent && m->main == main && m->ui == ui ? m : nullptr;
}
}  // namespace detail

// The map of this frame from `main` and `ui` into `parent`'s space (made at the frame's first
// placement through them); none when a camera is missing. A caller placing many widgets
// under one parent takes it once and applies it to each.
inline const detail::UiMap* FrameMap(const engine::Camera* main, const engine::Camera* ui, const engine::Transform* parent) {
    if (const detail::UiMap* m = detail::Made(main, ui, parent)) return m;
    return detail::MakeMap(main, ui, parent);
}

// The same from the cameras' handles. A map made this frame from the cameras these handles
// name is answered without asking whether they are still alive: the frame's map is the
// cameras as they were at its first placement either way, and it reads neither camera.
inline const detail::UiMap* FrameMap(const engine::Ref<engine::Camera>& main, const engine::Ref<engine::Camera>& ui,
                                     const engine::Transform* parent) {
    if (const detail::UiMap* m = detail::Made(main.address(), ui.address(), parent)) return m;
    return detail::MakeMap(main.get(), ui.get(), parent);
}

// Both steps at once: the position in `parent` of the UI point over `world`; false when a
// camera is missing.
inline bool WorldToUiLocal(const engine::Camera* main, const engine::Camera* ui, const engine::Transform* parent,
                           engine::Vector3 world, engine::Vector3& out) {
    const detail::UiMap* m = FrameMap(main, ui, parent);
    if (!m) return false;
    detail::Apply(*m, world, out);
    return true;
}

}  // namespace Vantrel::Hud

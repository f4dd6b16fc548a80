#pragma once
// Where the HUD puts a widget over a unit: a world point over the battle projected to the
// screen by the main camera and taken back onto the UI camera's plane (depth 0), and from
// there into a widget parent's space. The cameras' and the parent's matrices are worked
// out once a frame (and again when a camera or the parent moves or the screen changes), so
// that hundreds of life plates cost a few multiplications each.
#include "engine/Math.h"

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

// Both steps at once: the position in `parent` of the UI point over `world`.
bool WorldToUiLocal(const engine::Camera* main, const engine::Camera* ui, const engine::Transform* parent,
                    engine::Vector3 world, engine::Vector3& out);

}  // namespace Vantrel::Hud

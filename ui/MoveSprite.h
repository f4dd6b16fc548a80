#pragma once
// Slides an object in: to 30 units short of its target x, then, after a short delay, onto
// the target with a small settle. `count` counts the finished slides.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Vantrel::View {

class MoveSprite {
public:
    static constexpr float kShortOf = 30;
    static constexpr float kSettleSeconds = 0.15f;
    static inline int count = 0;

    // Starts a slide of `obj` to the target taking `dir` seconds, settling `delate` later.
    void SetMoveState(float delate, engine::GameObject* obj, float dir, engine::Vector3 target);

    engine::Ref<engine::GameObject> MoveObj;
    engine::Vector3 Vec;
    float delay = 0;
};

}  // namespace Vantrel::View

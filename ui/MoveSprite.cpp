/*
 * Moves an object along x with two chained tweens, the second begun by the first one's finish
 * callback.
 */
#include "ui/MoveSprite.h"

#include "engine/GameObject.h"
#include "engine/ui/Tween.h"

namespace Vantrel::View {

void MoveSprite::SetMoveState(float delate, engine::GameObject* obj, float dir, engine::Vector3 target) {
    MoveObj = obj;
    Vec = target;
    delay = delate;
    if (!obj) return;
    // For a target x of 100 the first tween stops at 70; y and z go to 0 whatever the target
    // holds.
    auto* first = engine::ui::TweenPosition::Begin(obj, dir, engine::Vector3(target.x - kShortOf, 0, 0));
    if (!first) return;
    first->delay = 0;
    const float x = target.x;
    // The callback holds copies and a Ref instead of `this`, so it doesn't depend on this
    // MoveSprite still existing.
    engine::Ref<engine::GameObject> moving(obj);
    first->onFinished.AddOnce([moving, x, delate](engine::ui::Tween*) {
        engine::GameObject* go = moving.get();
        if (!go) return;
        auto* settle = engine::ui::TweenPosition::Begin(go, kSettleSeconds, engine::Vector3(x, 0, 0));
        if (!settle) return;
        settle->delay = delate;
        settle->method = engine::ui::TweenMethod::Linear;
        settle->onFinished.AddOnce([](engine::ui::Tween*) { ++count; });
    });
}

}  // namespace Vantrel::View

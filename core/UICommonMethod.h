#pragma once
// Colour and alpha fades over every widget of a layout, and a touch position on the UI plane.
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Tween;
}

namespace UICommon {

class UICommonMethod {
public:
    // Every widget under `go` (itself and its active descendants) fades to its own colour
    // with alpha `a` over `duration` seconds.
    static void TweenColorBegin(engine::GameObject* go, float duration, float a);
    // Every widget under `go` fades its alpha to `a`; the first tween started, or null.
    static engine::ui::Tween* TweenAlphaBegin(engine::GameObject* go, float duration, float a);
    // The point on the world plane z = 0 under the screen point; zero without a UI camera.
    static engine::Vector3 GetWorldPos(engine::Vector2 screenPos);
};

}  // namespace UICommon

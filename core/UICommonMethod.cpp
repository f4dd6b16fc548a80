/*
 * Fades a layout by starting one tween per widget, and turns a screen point into a world point.
 * Both fades gather the widgets into a list before the first tween starts. Nothing is kept between
 * calls.
 */
#include "core/UICommonMethod.h"

#include <functional>
#include <vector>

#include "core/GameMethod.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace UICommon {

namespace {
// `go` itself and its active descendants, depth first.
void Widgets(engine::GameObject* go, std::vector<engine::ui::Widget*>& out) {
    for (engine::ui::Widget* w : go->GetComponents<engine::ui::Widget>()) out.push_back(w);
    // An inactive child cuts off its whole subtree; `go` itself is not tested.
    for (engine::Transform* child : go->transform()->children())
        if (child->gameObject()->activeInHierarchy()) Widgets(child->gameObject(), out);
}
}  // namespace

void UICommonMethod::TweenColorBegin(engine::GameObject* go, float duration, float a) {
    if (!go) return;
    std::vector<engine::ui::Widget*> widgets;
    Widgets(go, widgets);
    for (engine::ui::Widget* w : widgets) {
        engine::Color c = w->color();
        c.a = a;
        engine::ui::TweenColor::Begin(w->gameObject(), duration, c);
    }
}

engine::ui::Tween* UICommonMethod::TweenAlphaBegin(engine::GameObject* go, float duration, float a) {
    if (!go) return nullptr;
    std::vector<engine::ui::Widget*> widgets;
    Widgets(go, widgets);
    engine::ui::Tween* first = nullptr;
    for (engine::ui::Widget* w : widgets) {
        engine::ui::Tween* t = engine::ui::TweenAlpha::Begin(w->gameObject(), duration, a);
        if (t) t->delay = 0;
        // The first non-null tween in depth-first order, so widgets on `go` come before those of
        // its descendants; without widgets the result stays null.
        if (!first) first = t;
    }
    return first;
}

engine::Vector3 UICommonMethod::GetWorldPos(engine::Vector2 screenPos) {
    engine::ui::UICamera* ui = GameDefine::GameMethod::GetUiCamera();
    if (!ui || !ui->cachedCamera()) return engine::Vector3::zero();
    // The negated z is the depth from the camera to the plane z = 0: a UI camera at z = -10 gives
    // 10.
    const float z = ui->transform()->position().z;
    return ui->cachedCamera()->ScreenToWorldPoint(engine::Vector3(screenPos.x, screenPos.y, -z));
}

}  // namespace UICommon

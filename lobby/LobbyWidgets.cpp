/*
 * Wraps the lookups and state changes of layout widgets in null-tolerant functions. Calls chain
 * through each other: a path resolves to an object, the object to its component, and a null at one
 * step passes on to the next, which then does nothing. The last functions stand apart: one hides
 * visible windows that share a layout, the other formats a time.
 */
#include "lobby/LobbyWidgets.h"

#include "engine/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "ui/WindowManager.h"

namespace Vantrel::View::Widgets {

engine::GameObject* Find(engine::Transform* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself, so callers can address the root the same way as a
    // child.
    engine::Transform* t = path.empty() ? root : root->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* go, bool on) {
    // Compares with the object's own flag first, so a repeated call with the same state causes no
    // new activation.
    if (go && go->activeSelf() != on) go->SetActive(on);
}

bool IsActive(const engine::GameObject* go) { return go && go->activeSelf(); }

void SetText(engine::ui::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

engine::ui::Label* LabelOf(engine::GameObject* go) {
    if (!go) return nullptr;
    engine::ui::Label* label = go->GetComponent<engine::ui::Label>();
    return label ? label : go->GetComponentInChildren<engine::ui::Label>(true);
}

void SetText(engine::GameObject* go, const std::string& text) { SetText(LabelOf(go), text); }

void SetSprite(engine::ui::Sprite* sprite, const std::string& name) {
    if (sprite) sprite->setSpriteName(name);
}

void SetSprite(engine::GameObject* go, const std::string& name) { SetSprite(Get<engine::ui::Sprite>(go), name); }

void OnClick(engine::GameObject* go, std::function<void()> fn) {
    if (engine::ui::EventListener* l = engine::ui::EventListener::Get(go))
        l->onClick.Add([fn = std::move(fn)](engine::GameObject*) { fn(); });
}

int OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> fn) {
    // 0 stands for no subscription, as there is no object to listen to.
    if (!go) return 0;
    return engine::ui::EventListener::Get(go)->onClick.Add(std::move(fn));
}

void OnButton(engine::GameObject* go, const GuiBase::HandleOnPress& handler) {
    if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(handler);
}

std::string SpriteName(engine::GameObject* go) {
    auto* sprite = Get<engine::ui::Sprite>(go);
    return sprite ? sprite->spriteName() : std::string();
}

void SetButtonEnabled(engine::GameObject* go, bool on) {
    if (!go) return;
    // A Button takes precedence: the collider is switched directly only on objects without one.
    // IsButtonEnabled must ask in the same order, or it would report a state that SetButtonEnabled
    // never set.
    if (auto* button = go->GetComponent<engine::ui::Button>()) {
        button->setIsEnabled(on);
        return;
    }
    if (auto* hit = go->GetComponent<engine::BoxCollider>()) hit->setEnabled(on);
}

bool IsButtonEnabled(const engine::GameObject* go) {
    if (!go) return false;
    if (auto* button = go->GetComponent<engine::ui::Button>()) return button->isEnabled();
    auto* hit = go->GetComponent<engine::BoxCollider>();
    return hit && hit->enabled();
}

void Reposition(engine::GameObject* grid) {
    if (auto* g = Get<engine::ui::Grid>(grid)) g->Reposition();
}

void Relayout(engine::ui::Grid* grid, engine::ui::ScrollView* scroll) {
    if (grid) {
        grid->setEnabled(true);
        grid->repositionNow = true;
        grid->Reposition();
    }
    // Runs after the grid has placed its children, so the view returns to the start of the new
    // arrangement.
    if (scroll) scroll->ResetPosition();
}

bool TakeSharedLayout(const BaseWindow& window) {
    bool taken = false;
    auto& windows = WindowManager::Instance().mWidowDic;
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        BaseWindow* other = it.value().get();
        // The address comparison spares the window passed in, which is on the same layout by
        // definition.
        if (other != &window && other->IsVisible() && other->mResName == window.mResName) {
            other->Hide();
            taken = true;
        }
    }
    return taken;
}

std::string ClockText(long long seconds) {
    auto two = [](long long v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    // 45 gives "00:45" and 75 gives "01:15". Minutes are not split into hours, so 3600 gives
    // "60:00" and 6000 gives "100:00".
    if (seconds < 60) return "00:" + two(seconds);
    return two(seconds / 60) + ":" + two(seconds % 60);
}

}  // namespace Vantrel::View::Widgets

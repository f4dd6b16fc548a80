#include "lobby/LobbyWidgets.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace Vantrel::View::Widgets {

engine::GameObject* Find(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetShown(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    auto* label = go->GetComponent<engine::ui::Label>();
    if (!label) label = go->GetComponentInChildren<engine::ui::Label>(true);
    if (label) label->setText(text);
}

void SetSprite(engine::GameObject* go, const std::string& spriteName) {
    if (auto* sprite = go ? go->GetComponent<engine::ui::Sprite>() : nullptr) sprite->setSpriteName(spriteName);
}

std::string SpriteName(engine::GameObject* go) {
    auto* sprite = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string();
}

int OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> fn) {
    if (!go) return 0;
    return engine::ui::EventListener::Get(go)->onClick.Add(std::move(fn));
}

void OnButton(engine::GameObject* go, const GuiBase::HandleOnPress& handler) {
    if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(handler);
}

void SetButtonEnabled(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::ui::Button>())
        b->setIsEnabled(on);
    else if (auto* box = go->GetComponent<engine::BoxCollider>())
        box->setEnabled(on);
}

void Relayout(engine::ui::Grid* grid, engine::ui::ScrollView* scroll) {
    if (grid) {
        grid->setEnabled(true);
        grid->repositionNow = true;
        grid->Reposition();
    }
    if (scroll) scroll->ResetPosition();
}

}  // namespace Vantrel::View::Widgets

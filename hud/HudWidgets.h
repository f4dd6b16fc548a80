#pragma once
// Widget look-ups and writes shared by the battle HUD's windows and panels.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::ui {
class Label;
}

class CombineConfigInfo;
class ItemConfigInfo;

namespace Vantrel::GameEntity {
class Iselfplayer;
}

namespace Vantrel::Hud {

// The local player's hero; none outside a battle.
GameEntity::Iselfplayer* LocalPlayer();
std::shared_ptr<GameEntity::Iselfplayer> LocalHero();

// The item and the compose rows of the item tables; none for an unknown id.
const ItemConfigInfo* ItemRow(int id);
const CombineConfigInfo* CombineRow(int id);

// The object at `path` below `t`; none when either is missing.
inline engine::GameObject* ChildOf(engine::Transform* t, const char* path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}

// The component T on the object at `path` below `t`; none when either is missing.
template <typename T>
T* ComponentAt(engine::Transform* t, const std::string& path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->GetComponent<T>() : nullptr;
}

// Shows or hides the object; an object already in that state is left alone.
inline void SetShown(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Shows or hides the widget's object, as the overload above does.
template <typename W>
void SetShown(W* w, bool on) {
    if (w) SetShown(w->gameObject(), on);
}

// Writes `v` into the label as a plain decimal number; nothing without a label.
void SetInt(engine::ui::Label* label, long long v);

}  // namespace Vantrel::Hud

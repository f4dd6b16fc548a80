#pragma once
// Widget look-ups and writes shared by the battle HUD's windows and panels.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::ui {
class Label;
}

namespace Vantrel::Hud {

// The component T on the object at `path` below `t`; none when either is missing.
template <typename T>
T* ComponentAt(engine::Transform* t, const std::string& path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->GetComponent<T>() : nullptr;
}

// Writes `v` into the label as a plain decimal number; nothing without a label.
void SetInt(engine::ui::Label* label, long long v);

}  // namespace Vantrel::Hud

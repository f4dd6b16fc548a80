#pragma once
// The altar panel: which absorbed monster the local hero hands to an allied altar. Only what
// the battle world calls: its open instance and the altar it was opened for.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Vantrel::GameEntity {
class Ientity;
}

class UIAltarSelect : public engine::Behaviour {
    ENGINE_COMPONENT(UIAltarSelect)
public:
    // Set while the panel is enabled.
    static inline engine::Ref<UIAltarSelect> Instance;
    std::weak_ptr<Vantrel::GameEntity::Ientity> TrAltar;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void OnTriggerAltar(const std::shared_ptr<Vantrel::GameEntity::Ientity>& altar) { TrAltar = altar; }
};

#pragma once
// The spectator's hero heads. Only what the battle world and the handlers call.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Vantrel::GameEntity {
class Iplayer;
}

class UIViewerPersonInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerPersonInfo)
public:
    static inline engine::Ref<UIViewerPersonInfo> Instance;
    // The hero whose head is selected, or none.
    std::shared_ptr<Vantrel::GameEntity::Iplayer> SetCurrClickPlayer;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void SetCurrCamearLockHead() {}
    // Hides every head's selection frame (the edge-scroll camera calls it as it moves).
    void SetVib() {}
    void SetInitCamearHead() {}
};

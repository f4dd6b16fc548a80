#pragma once
// The spectator's edge-scroll camera, on the spectator panel root. Only what the observer
// notice needs: the last enabled instance and whether scrolling is allowed.
#include "engine/Component.h"
#include "engine/Object.h"

class UIDragObCamera : public engine::Behaviour {
    ENGINE_COMPONENT(UIDragObCamera)
public:
    static inline engine::Ref<UIDragObCamera> Instance;
    static constexpr float ConnerXLimit = 10;
    static constexpr float ConnerYLimit = 10;

    void OnEnable() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void SetUsable(bool can) { canUse = can; }

    bool canUse = false;
    float speed = 50;
    float equipXLimit = 100;
    float skillXLimit = 180;
};

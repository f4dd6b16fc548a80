#pragma once
// The spectator's root window. Only what the protocol handlers need: whether it is open.
#include "engine/Component.h"
#include "engine/Object.h"

class UIViewer : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewer)
public:
    static inline engine::Ref<UIViewer> Instance;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

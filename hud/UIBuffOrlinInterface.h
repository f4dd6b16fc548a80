#pragma once
// The local hero's buff row. Only what the buff registry calls: its instance, the per-frame
// refresh and the rebuild after a change.
#include "engine/Component.h"
#include "engine/Object.h"

class UIBuffOrlinInterface : public engine::Behaviour {
    ENGINE_COMPONENT(UIBuffOrlinInterface)
public:
    static inline engine::Ref<UIBuffOrlinInterface> Instance;
    int updates = 0;
    int refreshes = 0;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    // Counts the remaining times down on the icons.
    void UpdateUIItem() { ++updates; }
    // Rebuilds the icons from the registry.
    void RefreshUIItem() { ++refreshes; }
};

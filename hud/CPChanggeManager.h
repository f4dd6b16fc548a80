#pragma once
// The pop-ups of CP gained by the local hero, a component of the battle HUD. Only what the
// protocol handlers call: the numbers requested are kept for the HUD to draw.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class CPChanggeManager : public engine::Behaviour {
    ENGINE_COMPONENT(CPChanggeManager)
public:
    static constexpr const char* cp_path = "Guis/Play/CPAddItem";
    static inline engine::Ref<CPChanggeManager> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    // Shows a rising "+count" with the money sound; 0 shows nothing.
    void CreateCPAdd(int count);
    // Hides and resets every pop-up.
    void ClearList() { shown.clear(); }

    // The counts on screen, oldest first.
    std::vector<int> shown;
};

#pragma once
// The altar heads of the battle HUD. Only what the protocol handlers call: the soldier kind
// each altar shows is kept for the heads to draw.
#include "core/Dictionary.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AltarManager : public engine::Behaviour {
    ENGINE_COMPONENT(AltarManager)
public:
    static inline engine::Ref<AltarManager> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    void ShowAltarHead(int entityID, int type) { heads.Set(entityID, type); }
    void DelAltarHead(int entityID, int /*type*/) { heads.Remove(entityID); }

    // Altar map-object id -> the soldier kind its head shows.
    Vantrel::Dictionary<int, int> heads;
};

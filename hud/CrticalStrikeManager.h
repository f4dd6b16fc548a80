#pragma once
// The critical-damage numbers over hit units, a component of the battle HUD. Only what the
// protocol handlers call: the numbers requested are kept for the HUD to draw.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Vantrel::GameEntity {
class Ientity;
}

class CrticalStrikeManager : public engine::Behaviour {
    ENGINE_COMPONENT(CrticalStrikeManager)
public:
    static constexpr const char* res = "Guis/CrticalStrike";
    static inline engine::Ref<CrticalStrikeManager> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    // Shows |count| over the unit; 0 shows nothing.
    void CreateCrticalStrike(int count, const std::shared_ptr<Vantrel::GameEntity::Ientity>& tran) {
        if (count == 0) return;
        // The most negative int32 has no positive counterpart: show the largest number.
        const int shownCount = count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(count);
        shown.push_back({shownCount, tran});
    }

    struct Number {
        int count = 0;
        std::weak_ptr<Vantrel::GameEntity::Ientity> owner;
    };
    std::vector<Number> shown;
};

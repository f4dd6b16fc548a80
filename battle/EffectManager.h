#pragma once
// Live visual effects of a battle, keyed by a 64-bit project id.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/IEffect.h"
#include "core/Dictionary.h"
#include "core/OrlinSingleton.h"

namespace Vantrel::Effect {

class EffectManager : public Vantrel::OrlinSingleton<EffectManager> {
    ENGINE_COMPONENT(EffectManager)
public:
    static inline Dictionary<std::int64_t, std::shared_ptr<IEffect>> m_EffectMap;

    // Runs every live effect's update and collects the dead ones.
    void UpdateSelf();
    // Later in the same frame: destroys the effects found dead.
    void HandleDelete();
    // Gives every registered effect back and empties the registry.
    void DestroyAllEffect();

private:
    std::vector<std::shared_ptr<IEffect>> deadEffectList;
};

}  // namespace Vantrel::Effect

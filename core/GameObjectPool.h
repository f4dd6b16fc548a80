#pragma once
// Reuse of instantiated effects, entities, blood bars, minimap marks and tips, keyed by path.
#include "core/Singleton.h"

namespace Vantrel {

class GameObjectPool : public Vantrel::Singleton<GameObjectPool> {
public:
    // Per-frame step: a clean-up pass every 0.1 s.
    void OnUpdate() {}
};

}  // namespace Vantrel

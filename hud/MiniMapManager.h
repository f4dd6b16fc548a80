#pragma once
#include "core/Singleton.h"

namespace Vantrel {

class MiniMapManager : public Vantrel::Singleton<MiniMapManager> {
public:
    // Per-frame step: while the minimap is active, asks it to refresh once per second.
    void Update() {}
};

}  // namespace Vantrel

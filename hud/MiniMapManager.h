#pragma once
// The minimap's clock: from the loading of a battle until its end it asks the minimap to
// refresh once per second of game time.
#include "core/CEvent.h"
#include "core/Singleton.h"

namespace Vantrel {

class MiniMapManager : public Vantrel::Singleton<MiniMapManager> {
public:
    static constexpr float updateTime = 1.0f;

    MiniMapManager();
    ~MiniMapManager();

    // Per-frame step of the main loop.
    void Update();

    void OnLoading(const CEvent& evt);
    void OnGameOver(std::uint64_t);

    bool tagCheck = false;
    float timeStart = 0;
};

}  // namespace Vantrel

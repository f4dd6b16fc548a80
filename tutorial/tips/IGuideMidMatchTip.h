#pragma once
// The tip shown at the start of a battle on map 1002, removed once the battle clock has
// reached 5 seconds.
#include <cstdint>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Vantrel::GuideDate {

class IGuideMidMatchTip : public Vantrel::Singleton<IGuideMidMatchTip> {
public:
    static constexpr const char* path = "Guide/TPS1";
    static constexpr float timeLimit = 5.0f;

    // At each battle start: on map 1002 waits for the first countdown notice.
    void RegisterListerner();
    // Every fifth frame of the local hero: removes the tip once the clock is at 5 s.
    void OnUpdate();
    // The battle is left: its countdown is no longer waited for and a shown tip goes, so
    // neither reaches a later battle on another map.
    void BattleLeft();

    engine::Ref<engine::GameObject> objTip;

private:
    void OnBattleDelay(std::int64_t seconds);
    void OnScenseChange();
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace Vantrel::GuideDate

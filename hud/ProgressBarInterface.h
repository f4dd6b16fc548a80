#pragma once
// The channel bar over the battle HUD: a skill's casting or channelling time, or the
// absorbing of a monster. Only the operations the battle world and the handlers call.
#include "engine/Component.h"
#include "engine/Object.h"

class ProgressBarInterface : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBarInterface)
public:
    enum class BarType { BarAbsorb = 0, BarSkill = 1 };

    static inline engine::Ref<ProgressBarInterface> Instance;
    static inline BarType barType = BarType::BarSkill;
    // The time the bar shows, seconds; whether it is shown.
    static inline float mTotalTime = 0;
    static inline bool shown = false;

    // The skill bar for `totalTime` seconds.
    static void startProgressBar(float totalTime);
    // A bar of `bType`; the absorb bar runs 3 seconds.
    static void startProgressBar(BarType bType, int skillID);
    static void hideProgressBar();
};

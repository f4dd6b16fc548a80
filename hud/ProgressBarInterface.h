#pragma once
// The channel bar of the battle HUD: it fills from empty to full over a given time while
// the local hero sings, leads a skill, recalls to base or absorbs a monster, with a glint
// riding the filling edge. Callers use the static operations; the bar's layout is made on
// first use under the UI camera and kept for the rest of the run.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Sprite;
}

class ProgressBarInterface : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBarInterface)
public:
    enum class BarType { BarAbsorb = 0, BarSkill = 1 };
    static constexpr const char* kLayout = "Guis/Play/OccupyProcessbar";

    ProgressBarInterface() = default;
    ProgressBarInterface(const ProgressBarInterface&) : engine::Behaviour() {}

    static inline engine::Ref<ProgressBarInterface> Instance;
    static inline float timeCounter = 0;
    static inline float time = 3;
    static inline bool isStart = false;
    static inline engine::Ref<engine::GameObject> rootNode;
    static inline BarType barType = BarType::BarSkill;

    // The skill bar for `totalTime` seconds.
    static void startProgressBar(float totalTime);
    // A bar of `bType`: an absorb bar runs 3 s, a skill bar the time it ran last.
    static void startProgressBar(BarType bType, int skillID);
    static void hideProgressBar();
    static void ProgressBarInit();
    // Whether the bar is on screen.
    static bool shown();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void setProgress(float progress);
    void SetEffectPos();

    engine::Ref<engine::ui::Sprite> progressBar;
    engine::Ref<engine::GameObject> objEffect;
    float startX = 0;
};

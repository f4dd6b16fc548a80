#pragma once
// The radial cool-down cover of a skill or item button: full when the cool-down starts,
// emptying on real time (so a slowed game clock does not stretch it), hidden at its end.
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Sprite.h"

class CdCountDown : public engine::Behaviour {
    ENGINE_COMPONENT(CdCountDown)
public:
    CdCountDown() = default;
    CdCountDown(const CdCountDown&) = default;

    // Starts a cool-down of `time` seconds of which `last` remain; ignored while one runs.
    void StartCdCountDown(float time, float last);
    // Hides the cover and tells CdCountDownEvent.
    void EndCdCountDown();
    void SetCdShow(bool visiable);

    void Awake() override;
    void Update() override;

    engine::ui::Sprite* cover() const { return cdSlider.Get(transform()); }
    bool running() const { return canCountCd; }
    // Seconds of the running cool-down still to go (0 when none runs).
    float remaining() const;

    engine::ui::ChildRef<engine::ui::Sprite> cdSlider;
    float timeLimit = 0;
    float start = 0;
    float StartCountTime = 0;
    bool canCountCd = false;
    Callback<CdCountDown*> CdCountDownEvent;
};

/*
 * Runs one cool-down at a time: StartCdCountDown records the span and the start time, Update
 * shrinks the cover each frame, and EndCdCountDown hides it and calls the listeners.
 */
#include "hud/CdCountDown.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

void CdCountDown::Awake() {
    if (engine::ui::Sprite* s = cover()) {
        s->setFillAmount(1);
        SetCdShow(false);
    }
}

void CdCountDown::SetCdShow(bool visiable) {
    engine::ui::Sprite* s = cover();
    if (s && s->gameObject()->activeSelf() != visiable) s->gameObject()->SetActive(visiable);
}

void CdCountDown::StartCdCountDown(float time, float last) {
    if (canCountCd) return;
    // Times from a server: a cool-down that is not a finite positive span shows nothing.
    if (!std::isfinite(time) || !std::isfinite(last) || time <= 0) return;
    timeLimit = time;
    // The part already over: with time 10 and last 4, start is 6. One second later the fill is 1 -
    // 0.6 - 0.1 = 0.3, and remaining() gives 3.
    start = time - last;
    if (engine::ui::Sprite* s = cover()) s->setFillAmount(1);
    SetCdShow(true);
    StartCountTime = engine::Time::realtimeSinceStartup();
    canCountCd = true;
}

void CdCountDown::EndCdCountDown() {
    SetCdShow(false);
    if (engine::ui::Sprite* s = cover()) s->setFillAmount(0);
    canCountCd = false;
    // The flag is already off and the handlers are called from a copy, so a handler may start the
    // next cool-down or change the event itself.
    const Callback<CdCountDown*> handlers = CdCountDownEvent;
    handlers(this);
}

float CdCountDown::remaining() const {
    if (!canCountCd) return 0;
    const float elapsed = engine::Time::realtimeSinceStartup() - StartCountTime;
    const float left = timeLimit - start - elapsed;
    return left > 0 ? left : 0;
}

void CdCountDown::Update() {
    if (!canCountCd) return;
    const float elapsed = engine::Time::realtimeSinceStartup() - StartCountTime;
    if (elapsed >= timeLimit - start) {
        EndCdCountDown();
        return;
    }
    if (engine::ui::Sprite* s = cover()) s->setFillAmount(1 - start / timeLimit - elapsed / timeLimit);
}

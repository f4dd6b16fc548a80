#pragma once
// The death window, shown while the local hero is dead: the seconds to revival in up to
// three digit sprites, the buy-back button with its gold price, the shop button, and a
// drag on the background that pans the camera over the map.
#include <chrono>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class DeathWindow : public BaseWindow {
public:
    // The most seconds the three digits show.
    static constexpr int kMaxShown = 999;

    DeathWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override { isDownTime = false; }
    void Update(float deltaTime) override;

    // The countdown stops and the window closes.
    void ExitDeath();
    void OnRecoveryClick(int, bool);
    void OnStoreClick(int, bool);
    // Moves the main camera by a drag of `delta` screen pixels, inside the map's edges.
    void PanCamera(engine::Vector2 delta);
    // Shows `value` seconds in the digit sprites, at most kMaxShown; a negative value
    // changes nothing.
    void ShowDigits(int value);

    engine::Ref<engine::GameObject> BtnStore, RecoveryBtn;
    engine::Ref<engine::ui::Label> MoneyLabel, RecoveryLabel;
    engine::Ref<engine::ui::Sprite> NumberSprite, DecadeSprite, HundredsSprite;
    engine::Ref<engine::GameObject> mBackground;
    std::chrono::system_clock::time_point StratTime;
    float LastTime = 0;
    bool isDownTime = false;

private:
    int shown_ = -1;
};

// The countdown before a battle starts: two digit sprites ticking once a second.
class TimeDownWindow : public BaseWindow {
public:
    // The most seconds the two digits show.
    static constexpr std::int64_t kMaxShown = 99;

    TimeDownWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override { mStart = false; }
    void OnDisable() override { mStart = false; }
    void Update(float deltaTime) override;

    // Shows the window counting down from `t` seconds; a negative value is ignored.
    void ShowTime(std::int64_t t);
    // The battle's start time has come: the window hides.
    void Stop(std::int64_t);
    // Shows `t` seconds in the two digit sprites, at most kMaxShown, and replays the
    // root's animation.
    void Draw(std::int64_t t);

    engine::Ref<engine::ui::Sprite> mMinute, mSecond;
    engine::Ref<engine::GameObject> mAnimation;
    std::int64_t mTime = 0;
    float mDeltaTime = 0;
    bool mStart = false;
};

}  // namespace Vantrel::View

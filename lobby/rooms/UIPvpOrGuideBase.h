#pragma once
// The quick-battle screen of the battle-mode page, a script of its layout: three quick
// battles by difficulty, the waiting clock while the server looks for one, its cancel
// button, the screen's entrance (mode buttons sliding in, a filling bar, a moving matte)
// and the lobby guide's steps that point at this screen. Everything it uses lies under its
// own object.
#include <array>
#include <string>

#include "core/Callback.h"
#include "core/EGameEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/MoveSprite.h"

class ButtonOnPress;
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace GameDefine {
enum class MAPTYPE { NEWS_GUIDE_1 = 1000, EASYMAP = 1001, MIDDLEMAP = 1002, HIGHMAP = 1003 };
}

namespace Vantrel::View {

class UIPvpOrGuideBase : public engine::Behaviour {
    ENGINE_COMPONENT(UIPvpOrGuideBase)
public:
    enum class BUTTON_STATE {
        BTNCUSTOM = 0,
        BTNMODE_EASY = 1,
        BTNMODE_HIGH = 2,
        BTNMODE_MIDDLE = 3,
        BTN_GUIDE_ONE = 4,
        BTN_GUIDE_TWO = 5,
        BTN_GUIDE_THREE = 6,
        BTN_CANCEL = 7,
        BTN_FRIENDLIST = 8,
    };

    UIPvpOrGuideBase() = default;
    UIPvpOrGuideBase(const UIPvpOrGuideBase& o) : Behaviour(o), moveInAfterSlides(o.moveInAfterSlides) {}

    static constexpr std::array<const char*, 3> modeName{"Easy", "High", "Middle"};
    static constexpr std::array<float, 3> duringTime{0.35f, 0.55f, 0.75f};
    static constexpr float duringBtn = 0.25f;
    static constexpr float speed = 0.023f;
    static inline float y = 270;

    // When the layout wants the custom button to scale in once the mode buttons have slid in.
    bool moveInAfterSlides = false;

    GameDefine::MAPTYPE type = GameDefine::MAPTYPE::EASYMAP;
    bool isDownTime = false;
    float startTime = 0;
    engine::Vector3 tweenScaleBtnVector{1.2f, 1.2f, 1};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The shared press handler of the screen's buttons.
    void OnPress(int ie, bool pressed);
    // Called by the layout's animations: the custom button scales in, then the guide's tips
    // of this screen may show.
    void DoSelfBtnMoveIn();
    void SelfBtnMoveInEnd();

private:
    void FindWidgets();
    void QuickBattle(GameDefine::MAPTYPE map, int pane);
    void Cancel();
    void OnGuideStepStart(EGameEvent taskEnd);
    void AddPress(engine::GameObject* go, int id);
    void RemovePress(engine::GameObject* go);

    engine::Ref<engine::GameObject> mCustomButton, mTime, mTrainingButtons, mMatte;
    std::array<engine::Ref<engine::GameObject>, 3> mModeButtons;  // in id order
    std::array<engine::Ref<engine::GameObject>, 3> BtnMove;       // in screen order
    std::array<engine::Ref<engine::ui::Label>, 3> MoneyLabel;
    std::array<engine::Ref<engine::GameObject>, 3> SpriteBg;
    std::array<MoveSprite, 3> mSlides;
    engine::Ref<engine::ui::Label> mClock, mNum;
    engine::Ref<engine::ui::ProgressBar> mEntranceBar;
    engine::Ref<engine::GameObject> mCancel;
    bool mMovedIn = false;
    Callback<EGameEvent> mGuideStart{this, &UIPvpOrGuideBase::OnGuideStepStart};
    Callback<int, bool> mPress{this, &UIPvpOrGuideBase::OnPress};
};

}  // namespace Vantrel::View

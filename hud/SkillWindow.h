#pragma once
// The skill bar: two hero skills (swapped for two fury skills while fury runs), two soul
// skills, an auto-fight and a change-target button. Each skill button shows its icon, a
// cool-down cover, a glow while the skill can be paid for and short flashes when pressed
// and when its cool-down ends. A tap asks the local hero to cast; holding 1.2 s opens the
// skill tooltip instead, which closes on release.
#include <array>
#include <string>

#include "battle/GameDefine.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}
class ButtonOnPress;
class ButtonSelectPic;
class CdCountDown;

namespace Vantrel::View {

class SkillWindow : public BaseWindow {
public:
    enum ShortCutBarBtn {
        BTN_SKILL_1 = 0,
        BTN_SKILL_2,
        BTN_SKILL_3,
        BTN_SKILL_4,
        BTN_SKILL_5,
        BTN_SKILL_6,
        BTN_AUTOFIGHT,
        BTN_CHANGELOCK,
        BTN_END,
    };
    static constexpr float mTimeLimit = 1.2f;
    static constexpr int SkillCount = 6;
    static constexpr float kFlashLife = 1.5f;

    SkillWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override;
    void Update(float deltaTime) override;

    static GameDefine::SkillType GetSkillType(int btn);
    static int GetBtnType(GameDefine::SkillType type);

    void ChangeFuryState(GameDefine::EFuryState state);
    void OnAbsorbResult(int slot, std::string spriteName, bool remove);
    void OnSkillCountDown(GameDefine::SkillType type, float CDTime, float time);
    void OnLocalPlayerInit();
    void OnLocalPlayerSilence(bool silenced);

    void OnSkillBtnFunc(int ie, bool pressed);
    void OnSkillPress(int ie, bool pressed);
    void OnCutBarBtnFunc(int ie, bool pressed);
    void SkillCdEnd(CdCountDown* cd);

    struct Slot {
        engine::Ref<ButtonOnPress> button;
        engine::Ref<engine::GameObject> light;
        engine::Ref<engine::ui::Sprite> icon;
        engine::Ref<ButtonSelectPic> selectPic;
        engine::Ref<CdCountDown> cd;
        bool counting = false;  // in the running list
        engine::Ref<engine::GameObject> pressEffect, cdEndEffect;
        float pressEffectTime = 0, cdEndEffectTime = 0;
        std::string name;     // the skill's name, for what the HUD reports
        int shownSeconds = -1;  // the whole seconds of cool-down last reported
    };
    std::array<Slot, BTN_END> mSlots;
    engine::Ref<engine::GameObject> mEffect3, mEffect4;
    float mTimePressStart = 0;
    int mCurSkillPress = -1;
    bool mIsShowDes = false;
    std::size_t mSyncLockSelIndex = 0;
    float mElapseTime = 0;
    float timePressCount = 0, timeCount = 0;

private:
    void CloseTooltip();
    // This frame lifted the finger (or the mouse button) that may be holding a tooltip open.
    static bool FingerLifted();
    void ShowPressEffect(int btn);
    void ShowCdEndEffect(int btn);
    void RemoveCdEndEffect(int btn);
    void LeaveRunning(int btn);
    void Housekeeping();
    void ReportCooldowns();
    std::string ReportName(int btn) const;
    bool silenced_ = false;  // the covers are on for silence
};

}  // namespace Vantrel::View

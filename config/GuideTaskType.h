#pragma once
// Step types of the first-time guide and the triggers of the advanced-guide tips.
#include <cstdint>

namespace Vantrel::GuideDate {

enum class GuideTaskType : std::int32_t {
    PathTask = 1,
    ClickButtonTask = 2,
    KillTask = 3,
    TimeCtrlTask = 4,
    AbsorbTask = 5,
    GamePauseTask = 6,
    ObjShowTask = 7,
    RewardTipTask = 8,
    TipTask = 9,
    VoiceTask = 10,
    MoveCameraTask = 11,
    ObjFlashTask = 12,
    ObstructTask = 13,
    PopTipTask = 14,
    SenderSoldierTask = 15,
    SenderHeroTask = 16,
    ForceClickTask = 17,
    ScreenClickTask = 18,
    KillHeroTask = 19,
    GetHeroTask = 20,
    GetGuideToAdGuide = 21,
    GetRuneTask = 22,
    EquipRuneTask = 23,
    LevelToBuyRunes = 24,

    // Advanced-guide tips, named by the rows 1001 to 1010 of "Config/LowerGuide".
    mGuideBuyEquip = 1001,
    mGuideGetCp = 1002,
    mGuideBeAttackByBuild = 1003,
    mGuideFullAngry = 1004,
    mGuideAbsorbSuccess = 1005,
    mGuidePlayerReborn = 1006,
    mGuideEnterAltar = 1007,
    mGuideCheckSkillInfo = 1008,
    mGuidePromptToAbsorb = 1009,
    mGuideBornStrongSoldier = 1010,
};

}  // namespace Vantrel::GuideDate

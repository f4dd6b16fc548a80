#pragma once
// Shapes of skills as the tables name them; kept for the tables, nothing branches on them.
namespace Vantrel::Skill {

enum class ESkillType {
    eST_NormalHandFight = 1,
    eST_NormalFly = 2,
    eST_SingleNoTarget = 3,
    eST_SingleThrough = 4,
    eST_NormalArea = 5,
    eST_FollowArea = 6,
    eST_JumpAreaRepeat = 7,
    eST_JumpAreaNoRepeat = 8,
    eST_FlyArea = 9,
    eST_FixDistanceArea = 13,
};

}  // namespace Vantrel::Skill

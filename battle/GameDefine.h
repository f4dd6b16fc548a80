#pragma once
// Small enumerations shared by the battle world, the HUD and the protocol handlers.
namespace GameDefine {

// Skill slots of a hero: four normal and fury skills, the passive slot, two soul skills.
enum class SkillType {
    SKILL_NULL = -1,
    SKILL_TYPE1 = 0,
    SKILL_TYPE2 = 1,
    SKILL_TYPE3 = 2,
    SKILL_TYPE4 = 3,
    SKILL_TYPE5 = 4,
    SKILL_TYPEABSORB1 = 5,
    SKILL_TYPEABSORB2 = 6,
};

enum class EFuryState { eFuryNullState = 0, eFuryFullState = 1, eFuryRunState = 2 };

// Whether a seat plays or watches.
enum class ObPlayerOrPlayer { InitType = -1, PlayerType = 0, PlayerObType = 1 };

// Outcome of a battle for the local hero.
enum class SITUATION { DEUCE = 0, WIN = 1, LOSE = 2 };

}  // namespace GameDefine

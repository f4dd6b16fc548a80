#pragma once
// One-slot record of a hero's skills: a level-up, a cool-down, the absorbed monsters or the
// fury state (see PackageData.h for how these records are used).
#include <memory>

#include "core/Singleton.h"
#include "battle/GameDefine.h"

namespace Vantrel::GameEntity {
class Iplayer;
}

namespace Vantrel::GameData {

class PlayerSkillData : public Vantrel::Singleton<PlayerSkillData> {
public:
    void SetPlayerSkillInfo(const std::shared_ptr<GameEntity::Iplayer>& player, int slot, int skillId) {
        Player = player;
        Slot = slot;
        SkillId = skillId;
    }
    void SetPlayerCdTime(const std::shared_ptr<GameEntity::Iplayer>& player, int skillId, float totalTime) {
        Player = player;
        SkillId = skillId;
        TotalTime = totalTime;
    }
    void SetPlayerAbsSkillInfo(const std::shared_ptr<GameEntity::Iplayer>& player, int slot, int skillId, int slot1,
                               int skillId1) {
        Player = player;
        Slot = slot;
        SkillId = skillId;
        Slot1 = slot1;
        SkillId1 = skillId1;
    }
    void SetPlayerFuryState(const std::shared_ptr<GameEntity::Iplayer>& player, int state) {
        Player = player;
        FuryState = static_cast<GameDefine::EFuryState>(state);
    }

    std::weak_ptr<GameEntity::Iplayer> Player;
    int Slot = 0;
    int SkillId = 0;
    float TotalTime = 0;  // full cool-down, seconds
    GameDefine::EFuryState FuryState = GameDefine::EFuryState::eFuryNullState;
    int Slot1 = 0;        // second slot of an absorb result
    int SkillId1 = 0;
};

}  // namespace Vantrel::GameData

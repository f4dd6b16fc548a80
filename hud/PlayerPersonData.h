#pragma once
// One-slot record of a hero's death time and camp (see PackageData.h for how these records
// are used).
#include <memory>

#include "core/Singleton.h"

namespace Vantrel::GameEntity {
class Iplayer;
}

namespace Vantrel::GameData {

class PlayerPersonData : public Vantrel::Singleton<PlayerPersonData> {
public:
    void SetDeathTime(const std::shared_ptr<GameEntity::Iplayer>& player, int deathTime) {
        Player = player;
        DeathTime = deathTime;
    }
    void SetPersonInfo(const std::shared_ptr<GameEntity::Iplayer>& player, int campId) {
        Player = player;
        CampID = campId;
    }

    std::weak_ptr<GameEntity::Iplayer> Player;
    int DeathTime = 0;  // seconds until revival; 0 after a bought rebirth
    int CampID = 0;     // the camp number as the server sends it
};

}  // namespace Vantrel::GameData

#pragma once
// One-slot records: a protocol handler fills one, then broadcasts an event whose only
// argument is the hero; the listeners read the record during that broadcast. Each holds
// only the last message of its kind.
//
// The hero is held weakly: a listener that keeps reading a record after the broadcast finds
// a hero that has left the battle as none (Player.lock() is empty).
#include <memory>

#include "core/Singleton.h"

namespace Vantrel::GameEntity {
class Iplayer;
}

namespace Vantrel::GameData {

// The last change of one bag slot of a hero.
class PackageData : public Vantrel::Singleton<PackageData> {
public:
    void SetPackageData(const std::shared_ptr<GameEntity::Iplayer>& player, int seat, int id, int num, float totalTime,
                        float lastTime) {
        Player = player;
        Seat = seat;
        Id = id;
        Num = num;
        TotalTime = totalTime;
        LastTime = lastTime;
    }

    std::weak_ptr<GameEntity::Iplayer> Player;
    int Seat = 0;          // the bag slot
    int Id = 0;            // the item type id
    int Num = 0;           // the count in the slot
    float TotalTime = 0;   // the item's full cool-down; 0 without an item row
    float LastTime = 0;    // seconds of cool-down left
};

}  // namespace Vantrel::GameData

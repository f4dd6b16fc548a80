#pragma once
// The hero registry and the accounts of the room's seats.
#include <cstdint>
#include <memory>

#include "battle/EntityManager.h"

namespace Vantrel::GameEntity {

class PlayerManager : public EntityManager {
public:
    PlayerManager();

    static inline PlayerManager* Instance = nullptr;

    // The players of the current or last room or battle, by account id.
    Dictionary<std::uint64_t, std::shared_ptr<Iplayer>> AccountDic;
    // The local user's hero (none while spectating or outside a battle).
    std::shared_ptr<Iselfplayer> LocalPlayer;
    // The local user's seat record.
    std::shared_ptr<Iplayer> LocalAccount;

    // Lets every hero of the accounts clean its battle state.
    void CleanPlayerWhenGameOver();
};

}  // namespace Vantrel::GameEntity

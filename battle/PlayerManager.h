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
    // A new hero player of the account (the local user's hero class for the local account);
    // registers nothing.
    std::shared_ptr<Iplayer> HandleCreateEntity(std::uint64_t sGUID, EntityCampType campType);
    // Adds the player under the account id; an id already present keeps its first entry.
    void AddAccount(std::uint64_t sGUID, std::shared_ptr<Iplayer> entity);
    // Removes every account that is not the local user's.
    void CleanAccount();
};

}  // namespace Vantrel::GameEntity

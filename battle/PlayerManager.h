#pragma once
#include <cstddef>
// The hero registry and the accounts of the room's seats.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/EntityManager.h"

namespace Vantrel::GameEntity {

class PlayerManager : public EntityManager {
public:
    PlayerManager();

    static inline PlayerManager* Instance = nullptr;

    // The players of the current or last room or battle, by account id.
    Dictionary<std::uint64_t, std::shared_ptr<Iplayer>> AccountDic;
    // Accounts a room holds at most, however a server stacks its seats (eight seats, twice
    // over): notices that would add more are refused beyond it.
    static constexpr std::size_t kMostRoomAccounts = 16;
    // The local user's hero (none while spectating or before its model exists).
    std::shared_ptr<Iselfplayer> LocalPlayer;
    // The local user's seat record.
    std::shared_ptr<Iplayer> LocalAccount;

    // A new hero record of the account: the local hero's kind for the logged-in account,
    // otherwise a plain hero; registers nothing.
    std::shared_ptr<Iplayer> HandleCreateEntity(std::uint64_t sGUID, EntityCampType campType);
    // Adds the player under the account id; an id already present keeps its first entry (logged).
    void AddAccount(std::uint64_t sGUID, std::shared_ptr<Iplayer> entity);
    void SetCommonProperty(Ientity& entity, std::int32_t id) override;
    std::string GetModeName(std::int32_t id) override;
    // The record's camp equals the local hero's exactly.
    bool IsLocalSameType(const Ientity& entity) const;
    // Removes every account whose record is not the logged-in user's.
    void CleanAccount();
    // Removes the last-added account sitting on `seat` (at most one).
    void RemoveAccountBySeat(std::uint32_t seat);
    // Lets every hero of the accounts clean its battle state.
    void CleanPlayerWhenGameOver();
};

}  // namespace Vantrel::GameEntity

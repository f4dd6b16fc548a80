#pragma once
// Battle objects: the client's mirror of every object the scene server shows it. An
// `Ientity` is any battle object, an `Iplayer` a hero, an `Iselfplayer` the local user's hero.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Dictionary.h"

namespace Vantrel::GameEntity {

enum class EntityType { Monster = 1, Soldier = 2, Building = 3, Player = 4, AltarSoldier = 5 };

enum class EntityCampType {
    CampTypeNull = -2,
    CampTypeBad = -1,
    CampTypeKind = 0,
    CampTypeA = 1,
    CampTypeB = 2,
    CampTypeC = 3,
    CampTypeD = 4,
    CampTypeE = 5,
    CampTypeF = 6,
};

class Ientity {
public:
    Ientity(std::uint64_t guid, EntityCampType camp) : GameObjGUID(guid), EntityCamp(camp) {}
    virtual ~Ientity() = default;

    std::uint64_t GameObjGUID = 0;
    EntityType entityType = EntityType::Monster;
    EntityCampType EntityCamp = EntityCampType::CampTypeNull;
};

// Whether a seat plays or watches.
enum class ObPlayerOrPlayer { InitType = -1, PlayerType = 0, PlayerObType = 1 };

class Iplayer : public Ientity {
public:
    using Ientity::Ientity;
    // Clears the hero's battle state at the end of a battle.
    virtual void CleanWhenGameOver() {}

    // The seat and nickname restored after a reconnect.
    void SetReconnectPlayerInfo(std::uint32_t seat, const std::string& nickName) {
        GameUserNick = nickName;
        GameUserSeat = seat;
    }
    void SetObjType(ObPlayerOrPlayer obType) { ObType = obType; }

    std::uint64_t GameUserId = 0;    // the account id
    std::uint32_t GameUserSeat = 0;  // 1-based seat in the room; 7 and 8 watch
    std::string GameUserNick;
    ObPlayerOrPlayer ObType = ObPlayerOrPlayer::InitType;
};

class Iselfplayer : public Iplayer {
public:
    static constexpr int kItemSlots = 6;

    Iselfplayer(std::uint64_t guid, EntityCampType camp) : Iplayer(guid, camp) {
        for (int slot = 0; slot < kItemSlots; ++slot) {
            UserGameItems.Add(slot, 0);
            UserGameItemsCount.Add(slot, 0);
            UserGameItemsCoolDown.Add(slot, 0.0f);
        }
    }

    // The bag: item id, count and seconds of cooldown left, by slot (0 to 5).
    Dictionary<int, int> UserGameItems;
    Dictionary<int, int> UserGameItemsCount;
    Dictionary<int, float> UserGameItemsCoolDown;
    // Monster ids of the two absorb slots; none at the end of a battle.
    std::unique_ptr<int[]> AbsorbMonsterType;
};

}  // namespace Vantrel::GameEntity

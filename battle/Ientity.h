#pragma once
// Battle objects: the client's mirror of every object the scene server shows it. An
// `Ientity` is any battle object, an `Iplayer` a hero, an `Iselfplayer` the local user's hero.
#include <cstdint>
#include <memory>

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

class Iplayer : public Ientity {
public:
    using Ientity::Ientity;
    // Clears the hero's battle state at the end of a battle.
    virtual void CleanWhenGameOver() {}
};

class Iselfplayer : public Iplayer {
public:
    using Iplayer::Iplayer;
    // Monster ids of the two absorb slots; none at the end of a battle.
    std::unique_ptr<int[]> AbsorbMonsterType;
};

}  // namespace Vantrel::GameEntity

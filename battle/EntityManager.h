#pragma once
// Creation, registry by 64-bit id, and deletion of battle objects. The registry
// (`AllEntitys`) is shared by every manager and walked in registration order with slot
// reuse; it owns the records. Managers are created once by the application object (the
// player manager first, the NPC manager second, so `Instance` is the NPC manager) and live
// for the whole run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"
#include "core/Dictionary.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class Entity;

namespace Vantrel::GameEntity {

class EntityManager {
public:
    EntityManager();
    virtual ~EntityManager() = default;

    static inline EntityManager* Instance = nullptr;
    // Every live battle object by object id.
    static inline Dictionary<std::uint64_t, std::shared_ptr<Ientity>> AllEntitys;
    // The registered home bases of the current battle.
    static inline std::vector<std::shared_ptr<Ientity>> homeBaseList;
    // NPC config ids of home bases.
    static constexpr std::array<std::int32_t, 4> HOME_BASE_ID{21006, 21007, 21020, 21021};

    // A new plain record with that id and camp; registers nothing.
    std::shared_ptr<Ientity> HandleCreateEntity(std::uint64_t sGUID, EntityCampType campType);
    // The registered record of that id, or none.
    virtual std::shared_ptr<Ientity> GetEntity(std::uint64_t id);
    virtual void SetCommonProperty(Ientity& entity, std::int32_t id);
    virtual std::string GetModeName(std::int32_t id);

    // Registers the record; an id already registered keeps its first record (logged).
    void AddEntity(std::uint64_t sGUID, const std::shared_ptr<Ientity>& entity);
    // Builds the record's model from the pool and links it; none without a record or a model name.
    engine::GameObject* CreateEntityModel(const std::shared_ptr<Ientity>& entity, std::uint64_t sGUID,
                                          engine::Vector3 dir, engine::Vector3 pos);
    static void AddEntityComponent(const std::shared_ptr<Ientity>& entity);
    // A building that is part of the map: a new component on the record's own scene object.
    static Entity* AddBuildEntityComponent(const std::shared_ptr<Ientity>& entity);
    // An object comes back into sight.
    void ShowEntity(std::uint64_t sGUID, engine::Vector3 pos, engine::Vector3 dir);
    // An object leaves sight; it stays registered.
    void HideEntity(std::uint64_t sGUID);
    // 0 = deleted, 1 = no such id.
    static int HandleDelectEntity(std::uint64_t sGUID);
    // Deletes every record that is not a building.
    static void DestoryAllEntity();
    static void AddHomeBase(const std::shared_ptr<Ientity>& entity);
    static void ClearHomeBase() { homeBaseList.clear(); }
    // The first home base on the side of `camp`.
    static std::shared_ptr<Ientity> GetHomeBase(EntityCampType camp);

    // Lookup without a manager instance.
    static std::shared_ptr<Ientity> Find(std::uint64_t id);

protected:
    // The steps of hiding and deleting that concern the local hero.
    static void LeaveLocalView(Ientity& entity);
};

}  // namespace Vantrel::GameEntity

#pragma once
// The buildings the tutorial's building tips point at: on tutorial maps, the last building
// seen of each NPC kind the tips name.
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::GuideDate {

class GuideBuildingTips : public Vantrel::Singleton<GuideBuildingTips> {
public:
    // Remembers the building when the map is a tutorial map and the tips name its NPC kind
    // (replacing an earlier one of that kind); elsewhere nothing.
    void AddBuildingTips(const std::shared_ptr<GameEntity::Ientity>& entity);

    // The NPC kinds the tips name.
    std::unordered_set<std::int32_t> tipNpcIds;
    // NPC kind -> the building.
    Dictionary<std::int32_t, std::weak_ptr<GameEntity::Ientity>> buildings;
};

}  // namespace Vantrel::GuideDate

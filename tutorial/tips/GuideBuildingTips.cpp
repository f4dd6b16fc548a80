/*
 * Remembers buildings for the tutorial tips by NpcGUIDType, holding them weakly, so a reader of
 * the list must expect an entry whose building is gone.
 */
#include "tutorial/tips/GuideBuildingTips.h"

#include "battle/Ientity.h"
#include "tutorial/tips/SceneGuideTaskManager.h"

namespace Vantrel::GuideDate {

void GuideBuildingTips::AddBuildingTips(const std::shared_ptr<GameEntity::Ientity>& entity) {
    if (!entity || SceneGuideTaskManager::Instance().IsNewsGuide() == SceneGuideType::NoGuide) return;
    if (!tipNpcIds.count(entity->NpcGUIDType)) return;
    buildings.Set(entity->NpcGUIDType, entity);
}

}  // namespace Vantrel::GuideDate

#include "battle/BattleComponents.h"

#include "battle/AbsorbEffect.h"
#include "battle/BaseDaBomb.h"
#include "battle/BeatFlyMotion.h"
#include "battle/EffectScript.h"
#include "battle/Entity.h"
#include "battle/GameMapObjs.h"
#include "battle/OptimizeDynamicModel.h"
#include "battle/ShakeCamera.h"
#include "battle/SmoothFollow.h"
#include "battle/UIDragObCamera.h"
#include "battle/VirtualStickUI.h"
#include "battle/tzDragRibbon.h"
#include "engine/ComponentRegistry.h"
#include "hud/ProgressBarInterface.h"
#include "hud/UIAltarSelect.h"
#include "hud/UIBuffOrlinInterface.h"
#include "hud/UIShop.h"
#include "hud/UIViewerPersonInfo.h"
#include "hud/XueTiaoManager.h"
#include "hud/XueTiaoUI.h"

namespace Vantrel {

void RegisterBattleComponents() {
    using engine::ComponentRegistry;
    Entity::Register();
    ComponentRegistry::Add<Vantrel::Effect::EffectScript>()
        .Prop("lifeTime", &Vantrel::Effect::EffectScript::lifeTime)
        .Prop("lodLevel", [](Vantrel::Effect::EffectScript& s, std::string_view v) {
            int level = 0;
            if (!engine::ParseValue(v, level) || (level != 0 && level != 1)) return false;
            s.lodLevel = static_cast<Vantrel::Effect::EffectLodLevel>(level);
            return true;
        });
    ComponentRegistry::Add<OptimizeDynamicModel>();
    ComponentRegistry::Add<AbsorbEffect>();
    ComponentRegistry::Add<BaseDaBomb>();
    ComponentRegistry::Add<UIDragObCamera>();
    ComponentRegistry::Add<SmoothFollow>()
        .Prop("distance", &SmoothFollow::distance)
        .Prop("height", &SmoothFollow::height)
        .Prop("heightDamping", &SmoothFollow::heightDamping)
        .Prop("rotationDamping", &SmoothFollow::rotationDamping)
        .Prop("useOptimizeDynamicBuild", &SmoothFollow::useOptimizeDynamicBuild)
        .Prop("useOptimizeStaticEffect", &SmoothFollow::useOptimizeStaticEffect)
        .Prop("useOptimizeDynamicModel", &SmoothFollow::useOptimizeDynamicModel);
    ComponentRegistry::Add<CameraGray>()
        .Prop("texFactor", &CameraGray::texFactor)
        .Prop("enabled", [](CameraGray& c, std::string_view v) {
            bool on = true;
            if (!engine::ParseValue(v, on)) return false;
            c.setEnabled(on);
            return true;
        });
    ComponentRegistry::Add<GameMapObjs>();
    ComponentRegistry::Add<ShakeCamera>();
    ComponentRegistry::Add<tzDragRibbon>()
        .Prop("maxElement", &tzDragRibbon::maxElement)
        .Prop("segWidth", &tzDragRibbon::segWidth)
        .Prop("segLength", &tzDragRibbon::segLength)
        .Prop("mSpeed1", &tzDragRibbon::mSpeed1)
        .Prop("mSpeed2", &tzDragRibbon::mSpeed2)
        .Prop("mMaxLength", &tzDragRibbon::mMaxLength);
    ComponentRegistry::Add<XueTiaoUI>();
    ComponentRegistry::Add<XueTiaoPlayer>();
    ComponentRegistry::Add<XueTiaoManager>();
    ComponentRegistry::Add<ProgressBarInterface>();
    ComponentRegistry::Add<UIBuffOrlinInterface>();
    ComponentRegistry::Add<UIShop>();
    ComponentRegistry::Add<UIAltarSelect>();
    ComponentRegistry::Add<UIViewerPersonInfo>();
    ComponentRegistry::Add<VirtualStickUI>();
    ComponentRegistry::Add<BeatFlyMotion>();
}

}  // namespace Vantrel

/*
 * Ties the battle components to the names under which asset files carry them. Each Add enters a
 * type, and each Prop chained to it binds a property name either to a member or to a function that
 * parses the text and returns false to refuse it. Entity, tzRibbonTrail and the effect asset
 * scripts are entered through register functions of their own.
 */
#include "battle/BattleComponents.h"

#include "battle/AbsorbEffect.h"
#include "battle/BaseDaBomb.h"
#include "battle/BeatFlyMotion.h"
#include "battle/EffectAssetScripts.h"
#include "battle/EffectScript.h"
#include "battle/Entity.h"
#include "battle/GameMapObjs.h"
#include "battle/HeroPostOutline.h"
#include "battle/OptimizeDynamicBuild.h"
#include "battle/OptimizeDynamicModel.h"
#include "battle/OptimizeStaticEffect.h"
#include "battle/ShakeCamera.h"
#include "battle/SmoothFollow.h"
#include "battle/TapSensor.h"
#include "battle/Tower.h"
#include "battle/VirtualStickUI.h"
#include "battle/tzRibbonTrail.h"
#include "engine/ComponentRegistry.h"

namespace Vantrel {

// A new battle component needs an entry here, or in one of the register functions called here,
// before files can carry it.
void RegisterBattleComponents() {
    using engine::ComponentRegistry;
    Entity::Register();
    ComponentRegistry::Add<Vantrel::Effect::EffectScript>()
        .Prop("lifeTime", &Vantrel::Effect::EffectScript::lifeTime)
        .Prop("lodLevel", [](Vantrel::Effect::EffectScript& s, std::string_view v) {
            int level = 0;
            // Only 0 and 1 are accepted. The text "2" parses as a number but is refused before the
            // cast, so lodLevel keeps its earlier value and never holds a level outside those two.
            if (!engine::ParseValue(v, level) || (level != 0 && level != 1)) return false;
            s.lodLevel = static_cast<Vantrel::Effect::EffectLodLevel>(level);
            return true;
        });
    ComponentRegistry::Add<OptimizeDynamicModel>();
    ComponentRegistry::Add<AbsorbEffect>();
    ComponentRegistry::Add<BaseDaBomb>();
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
            // Text that does not parse leaves the component's state as it was. A good value goes
            // through setEnabled, which a binding to a plain member would bypass.
            if (!engine::ParseValue(v, on)) return false;
            c.setEnabled(on);
            return true;
        });
    ComponentRegistry::Add<GameMapObjs>();
    ComponentRegistry::Add<ShakeCamera>();
    tzRibbonTrail::Register();
    ComponentRegistry::Add<OptimizeDynamicBuild>();
    ComponentRegistry::Add<OptimizeStaticEffect>();
    RegisterEffectAssetScripts();
    // The quoted names are what the files use, and they need not match the members: "m_mainCamera"
    // fills mainCameraName and "m_outlineCamera" fills outlineCameraName. A member can be renamed
    // freely, but changing a quoted name breaks the files that use it.
    ComponentRegistry::Add<HeroPostOutline>()
        .Prop("m_borderWidth", &HeroPostOutline::m_borderWidth)
        .Prop("m_outlineColor", &HeroPostOutline::m_outlineColor)
        .Prop("m_compositeShader", &HeroPostOutline::m_compositeShader)
        .Prop("m_outlineBlurShader", &HeroPostOutline::m_outlineBlurShader)
        .Prop("m_mainCamera", &HeroPostOutline::mainCameraName)
        .Prop("m_outlineCamera", &HeroPostOutline::outlineCameraName);
    ComponentRegistry::Add<TapSensor>()
        .Prop("mouseDragThreshold", &TapSensor::mouseDragThreshold)
        .Prop("touchDragThreshold", &TapSensor::touchDragThreshold)
        .Prop("xLimit", &TapSensor::xLimit)
        .Prop("yLimit", &TapSensor::yLimit);
    // Added without properties, so files can attach it but set no values on it through this entry.
    ComponentRegistry::Add<Tower>();
    ComponentRegistry::Add<VirtualStickUI>().Prop("adjustRadius", &VirtualStickUI::adjustRadius);
    ComponentRegistry::Add<BeatFlyMotion>();
}

}  // namespace Vantrel

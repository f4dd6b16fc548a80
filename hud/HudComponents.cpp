/*
 * Puts the battle HUD's component types into the engine's registry, one Add call per type. Most
 * types need nothing more; the others chain Prop calls that tie a text key to a member pointer or
 * to a function that parses the text. Nothing is created here and no state is kept, so the
 * function is simply the list to extend when a HUD type has to be known to the loader.
 */
#include "hud/HudComponents.h"

#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Registration.h"
#include "hud/AdjustUI.h"
#include "hud/AltarManager.h"
#include "hud/CPChanggeManager.h"
#include "hud/CdCountDown.h"
#include "hud/CrticalStrikeManager.h"
#include "hud/ProgressBarInterface.h"
#include "hud/UIAltarSelect.h"
#include "hud/UIBuffOrlinInterface.h"
#include "hud/UIDragObCamera.h"
#include "hud/UIGameBattleInfo.h"
#include "hud/UIMiniMapElement.h"
#include "hud/UIMoneyEffect.h"
#include "hud/UIShop.h"
#include "hud/UIViewer.h"
#include "hud/UIViewerBattleInfo.h"
#include "hud/UIViewerPersonInfo.h"
#include "hud/UIViewerPlayerPackage.h"
#include "hud/UIViewerSkillInfo.h"
#include "hud/XueTiaoManager.h"
#include "hud/XueTiaoUI.h"

namespace Vantrel {

void RegisterHudComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<AltarManager>();
    ComponentRegistry::Add<AltarInHead>();
    ComponentRegistry::Add<UIAltarInHead>();
    ComponentRegistry::Add<UIAltarSelect>();
    // The key is a plain string while the member pointer is checked by the compiler. Renaming the
    // member therefore changes only the pointer; the key has to stay as the layouts spell it.
    ComponentRegistry::Add<CdCountDown>().Prop("cdSlider", engine::ui::RefProp(&CdCountDown::cdSlider));
    ComponentRegistry::Add<CPChanggeManager>().Prop("index", &CPChanggeManager::index);
    ComponentRegistry::Add<CPAddUI>().Prop("m_addy", &CPAddUI::m_addy);
    ComponentRegistry::Add<CrticalStrikeManager>().Prop("index", &CrticalStrikeManager::index);
    ComponentRegistry::Add<CrticalStrike>();
    ComponentRegistry::Add<ProgressBarInterface>();
    ComponentRegistry::Add<UIBuffOrlinInterface>();
    ComponentRegistry::Add<UIMiniMapElement>();
    ComponentRegistry::Add<UIMiniMapPlayerElement>();
    ComponentRegistry::Add<UIMiniMapInterfaceWarning>().Prop("showTimeLimit", &UIMiniMapInterfaceWarning::showTimeLimit);
    ComponentRegistry::Add<UIMoneyEffect>();
    ComponentRegistry::Add<XueTiaoManager>();
    ComponentRegistry::Add<XueTiaoUI>();
    ComponentRegistry::Add<XueTiaoPlayer>();
    ComponentRegistry::Add<XueTiaoMonster>();
    ComponentRegistry::Add<XueTiaoSoldier>();
    ComponentRegistry::Add<XueTiaoBuilding>();
    ComponentRegistry::Add<UIGameBattleInfo>();
    ComponentRegistry::Add<UIViewer>();
    ComponentRegistry::Add<UIViewerBattleInfo>();
    ComponentRegistry::Add<UIViewerGameRecord>();
    ComponentRegistry::Add<UIViewerPersonInfo>();
    ComponentRegistry::Add<UIViewerPlayerPackage>();
    ComponentRegistry::Add<UIViewerSkillInfo>();
    ComponentRegistry::Add<UIItemDestribe>();
    ComponentRegistry::Add<UIShop>();
    ComponentRegistry::Add<UIDragObCamera>()
        .Prop("speed", &UIDragObCamera::speed)
        .Prop("equipXLimit", &UIDragObCamera::equipXLimit)
        .Prop("skillXLimit", &UIDragObCamera::skillXLimit);
    // The type needs its View qualifier because this function sits one namespace above it. The
    // first two settings are bound by pointer, but resolutionMap gets a function: it passes the
    // whole text and the component's own map to ParseResolutionMap and returns that result. The
    // component comes by reference, since a copy would be filled and then lost.
    ComponentRegistry::Add<View::AdjustUI>()
        .Prop("defaultScale", &View::AdjustUI::defaultScale)
        .Prop("defaultPos", &View::AdjustUI::defaultPos)
        .Prop("resolutionMap", [](View::AdjustUI& c, std::string_view v) {
            return View::AdjustUI::ParseResolutionMap(v, c.resolutionMap);
        });
}

}  // namespace Vantrel

#include "hud/HudComponents.h"

#include "engine/ComponentRegistry.h"
#include "hud/AltarManager.h"
#include "hud/CPChanggeManager.h"
#include "hud/CrticalStrikeManager.h"
#include "hud/UIGameBattleInfo.h"
#include "hud/UIViewer.h"
#include "hud/UIViewerBattleInfo.h"

namespace Vantrel {

void RegisterHudComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<AltarManager>();
    ComponentRegistry::Add<CPChanggeManager>();
    ComponentRegistry::Add<CrticalStrikeManager>();
    ComponentRegistry::Add<UIGameBattleInfo>();
    ComponentRegistry::Add<UIViewer>();
    ComponentRegistry::Add<UIViewerBattleInfo>();
}

}  // namespace Vantrel

/*
 * Builds the registry that ties the client's components to their types: the engine's own set goes
 * in first, then the classes registered here one by one, and last the groups that the interface,
 * resource, account-link, battle and HUD modules register themselves.
 */
#include "core/GameComponents.h"

#include "battle/BattleComponents.h"
#include "battle/EffectManager.h"
#include "core/DebugManager.h"
#include "core/QelVantrel.h"
#include "core/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "hud/HudComponents.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkExManager.h"
#include "ui/UiComponents.h"

namespace Vantrel {

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    engine::RegisterEngineComponents();
    // The quoted property names are separate from the member pointers beside them, so renaming a
    // member in the code does not rename its property.
    ComponentRegistry::Add<QelVantrel>()
        .Prop("LoginServerAdress", &QelVantrel::LoginServerAdress)
        .Prop("LoginServerPort", &QelVantrel::LoginServerPort)
        .Prop("ipList", &QelVantrel::ipList)
        .Prop("SkipNewsGuide", &QelVantrel::SkipNewsGuide);
    ComponentRegistry::Add<GameController>();
    ComponentRegistry::Add<VantrelUI>();
    ComponentRegistry::Add<WaitingInterface>();
    ComponentRegistry::Add<DebugManager>().Prop("DebugEffect", &DebugManager::DebugEffect);
    ComponentRegistry::Add<ShowFPS>();
    ComponentRegistry::Add<Vantrel::Effect::EffectManager>();
    ComponentRegistry::Add<CGLCtrl_GameLogic>();
    Vantrel::View::RegisterUiComponents();
    Vantrel::Resource::RegisterResourceComponents();
    ::RegisterAccountLinkComponents();
    Vantrel::RegisterBattleComponents();
    Vantrel::RegisterHudComponents();
}

}  // namespace Vantrel

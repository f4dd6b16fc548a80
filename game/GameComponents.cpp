/*
 * Wires the game's layers together and registers its scene components. RegisterGameComponents
 * first runs ConnectLayers, which hands callbacks to the state machine, the window manager and
 * other lower-level classes, and then registers the component types, partly here and partly
 * through each folder's own function. The callbacks read managers and models when they are called,
 * so wiring them does not depend on a window, a map or a battle being there. Code in a lower layer
 * thus reaches the login, lobby and battle code without including it.
 */
#include "game/GameComponents.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/EffectManager.h"
#include "core/AudioManager.h"
#include "core/DebugManager.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "core/GameState/GameStateManager.h"
#include "core/GameTimeData.h"
#include "core/ResourceUpdateManager.h"
#include "core/ResourcesManager.h"
#include "core/VantrelUI.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/Text.h"
#include "game/GameState/HeroState.h"
#include "game/GameState/LoadingState.h"
#include "game/GameState/LobbyState.h"
#include "game/GameState/LoginState.h"
#include "game/GameState/OverState.h"
#include "game/GameState/PlayState.h"
#include "game/GameState/RoomState.h"
#include "game/GameState/UserState.h"
#include "game/GameWindows.h"
#include "game/QelVantrel.h"
#include "game/handlers/ReceivedHandlers.h"
#include "hud/HudComponents.h"
#include "hud/XueTiaoUI.h"
#include "lobby/LobbyComponents.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/SdkManager.h"
#include "shell/NetworkExManager.h"
#include "shell/ShellComponents.h"
#include "tutorial/tips/UINewsGuide.h"
#include "ui/GameUserModel.h"
#include "ui/UiComponents.h"
#include "ui/WindowManager.h"

namespace Vantrel {

namespace {

using GameState::GameStateManager;
using GameState::GameStateType;

// Handed to GameStateManager as a callback, which lets the manager fill itself without knowing the
// concrete states. The machine takes ownership of each state; a new state has to be added here to
// be reachable.
void CreateGameStates(GameStateManager& machine) {
    machine.AddState(std::make_unique<GameState::LoginState>());
    machine.AddState(std::make_unique<GameState::UserState>());
    machine.AddState(std::make_unique<GameState::LobbyState>());
    machine.AddState(std::make_unique<GameState::RoomState>());
    machine.AddState(std::make_unique<GameState::HeroState>());
    machine.AddState(std::make_unique<GameState::LoadingState>());
    machine.AddState(std::make_unique<GameState::PlayState>());
    machine.AddState(std::make_unique<GameState::OverState>());
}

// Layouts opened over the current state go under its window: the battle HUD, the score
// screen or the login window.
engine::GameObject* WindowRootOfState(GameStateType state) {
    // Left without a value on purpose: each case sets it, and the default returns before it is
    // read.
    EWindowType type;
    switch (state) {
        case GameStateType::GS_Over: type = EWindowType::EWT_ScoreWindow; break;
        case GameStateType::GS_Play: type = EWindowType::EWT_GamePlayWindow; break;
        case GameStateType::GS_Login: type = EWindowType::EWT_LoginWindow; break;
        default: return nullptr;
    }
    auto* window = View::WindowManager::Instance().GetWindow(type);
    // A window object can exist while its layout does not, so both are checked. Callers get null
    // in either case, as they do for a state not listed above.
    if (!window || !window->mRoot) return nullptr;
    return window->mRoot->gameObject();
}

// Takes a snapshot of the effect map as text for DebugManager.
DebugManager::EffectReport ReportEffects() {
    using Effect::EffectManager;
    using Effect::IEffect;
    DebugManager::EffectReport report;
    // Counts every map entry, including those whose effect is null, which the loop skips. A map of
    // three entries with one null effect reports a count of 3 and two lines.
    report.count = static_cast<std::size_t>(EffectManager::m_EffectMap.Count());
    for (auto [id, effect] : EffectManager::m_EffectMap) {
        if (!effect) continue;
        report.lines.push_back("name:" + effect->templateName + "  projId:" + std::to_string(effect->projectID) +
                               "   type:" + IEffect::TypeName(effect->mType) +
                               "    designTime:" + engine::text::FormatFloat(effect->cehuaTime) +
                               "   artTime" + engine::text::FormatFloat(effect->artTime));
    }
    return report;
}

// The lower layers reach the higher ones only through the hooks they own; this fills them.
void ConnectLayers() {
    // These hooks are plain function addresses; the creation itself happens when their owners call
    // them.
    GameStateManager::InstallStates(&CreateGameStates);
    View::WindowManager::InstallWindows(&View::CreateWindows);
    GameDefine::GameMethod::logOutRoutine = &LogOutRoutine;
    BindReceivedHandlers();
    VantrelUI::windowRootOfState = &WindowRootOfState;
    DebugManager::reportEffects = &ReportEffects;
    // Read from the user model on every call, so a change of map is seen without setting the hook
    // again.
    AudioManager::currentMapId = [] { return static_cast<int>(Model::GameUserModel::Instance().GameMapID); };
    GameTimeData::serverTimeDiff = [] { return Model::GameUserModel::Instance().STCTimeDiff; };
    GameObjectPool::hideBloodBar = [](engine::GameObject& go) {
        // Objects without a blood bar component pass through unchanged.
        if (auto* bar = go.GetComponent<XueTiaoUI>()) bar->SetVisible(false);
    };
    Resource::ResourceUpdateManager::setUpChannelBridge = [] {
        SdkManager::Instance().CreateSdkPrefab(SdkManager::EPlatform::ePlatform_None);
    };
    ConnectBattleHooks();
}

}  // namespace

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    // Comes before the registrations so that the hooks are in place by the time any component can
    // be created.
    ConnectLayers();
    engine::RegisterEngineComponents();
    // Each Prop ties a text name to a member. The two are independent: renaming the member leaves
    // the text name as it is, while changing the string changes the name under which the field is
    // known.
    ComponentRegistry::Add<QelVantrel>()
        .Prop("LoginServerAdress", &QelVantrel::LoginServerAdress)
        .Prop("LoginServerPort", &QelVantrel::LoginServerPort)
        .Prop("ipList", &QelVantrel::ipList)
        .Prop("SkipNewsGuide", &QelVantrel::SkipNewsGuide);
    ComponentRegistry::Add<GameController>();
    ComponentRegistry::Add<VantrelUI>();
    ComponentRegistry::Add<WaitingInterface>();
    ComponentRegistry::Add<UINewsGuide>();
    ComponentRegistry::Add<DebugManager>().Prop("DebugEffect", &DebugManager::DebugEffect);
    ComponentRegistry::Add<ShowFPS>();
    ComponentRegistry::Add<Vantrel::Effect::EffectManager>();
    ComponentRegistry::Add<CGLCtrl_GameLogic>();
    // From here on each folder registers its own components, so a new one in those folders belongs
    // in its function and not in this list.
    Vantrel::View::RegisterUiComponents();
    Vantrel::View::RegisterLobbyShellComponents();
    Vantrel::Resource::RegisterResourceComponents();
    ::RegisterAccountLinkComponents();
    Vantrel::RegisterBattleComponents();
    Vantrel::RegisterHudComponents();
    Vantrel::View::RegisterLobbyComponents();
}

}  // namespace Vantrel

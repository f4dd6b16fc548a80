/*
 * Adds the shell's component types to ComponentRegistry, by which the layout loader knows them, so
 * it has to run before a layout that uses one is loaded.
 */
#include "shell/ShellComponents.h"

#include "engine/ComponentRegistry.h"
#include "shell/LoadScene.h"
#include "shell/LobbyChatPanels.h"
#include "shell/UIFrameTips.h"
#include "shell/UIPersonal.h"
#include "shell/UIPlayMovie.h"
#include "shell/UISelelctedServer.h"
#include "shell/UIStartSelfDefine.h"

namespace Vantrel::View {

void RegisterLobbyShellComponents() {
    using engine::ComponentRegistry;
    RegisterLoadScene();
    ComponentRegistry::Add<UISelelctedServer>();
    ComponentRegistry::Add<UIPlayMovie>();
    ComponentRegistry::Add<UIFrameTips>();
    ComponentRegistry::Add<UIStartSelfDefine>();
    // Layouts set this field by its text name, so the string has to match theirs.
    ComponentRegistry::Add<UIChat>().Prop("overlayWord", &UIChat::overlayWord);
    ComponentRegistry::Add<UICommandSend>();
    ComponentRegistry::Add<UIChatMember>();
    ComponentRegistry::Add<UIPersonal>();
}

}  // namespace Vantrel::View

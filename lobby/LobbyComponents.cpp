/*
 * Makes three script types known to the component registry and ties their public fields to
 * property names, so a layout can set the fields by those strings. The strings are therefore part
 * of the layout format, apart from the C++ names.
 */
#include "lobby/LobbyComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/ChildRef.h"
#include "lobby/LobbyLayoutScripts.h"
#include "lobby/rooms/UIPvpOrGuideBase.h"

namespace Vantrel::View {

void RegisterLobbyComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<UIToggleShow>()
        .Prop("showWhenOn", &UIToggleShow::showWhenOn)
        .Prop("showWhenOff", &UIToggleShow::showWhenOff);
    ComponentRegistry::Add<UITextList>()
        .Prop("textLabel", engine::ui::RefProp(&UITextList::textLabel))
        .Prop("maxLines", &UITextList::maxLines)
        .Prop("paragraphHistory", &UITextList::paragraphHistory);
    ComponentRegistry::Add<UIPvpOrGuideBase>().Prop("moveInAfterSlides", &UIPvpOrGuideBase::moveInAfterSlides);
}

}  // namespace Vantrel::View

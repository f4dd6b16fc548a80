#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/ButtonOnPress.h"
#include "ui/UIPlayMovie.h"
#include "ui/UISelelctedServer.h"

namespace Vantrel::View {

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<ButtonOnPress>();
    ComponentRegistry::Add<DbClickBotton>();
    ComponentRegistry::Add<UISelelctedServer>();
    ComponentRegistry::Add<UIPlayMovie>();
}

}  // namespace Vantrel::View

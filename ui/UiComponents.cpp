#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/ButtonOnPress.h"
#include "ui/LoadScene.h"
#include "ui/UIPlayMovie.h"
#include "ui/UISelelctedServer.h"

namespace Vantrel::View {

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    RegisterLoadScene();
    ComponentRegistry::Add<ButtonOnPress>();
    ComponentRegistry::Add<DbClickBotton>();
    ComponentRegistry::Add<ButtonSelectPic>()
        .Prop("spriteSelect", engine::ui::RefProp(&ButtonSelectPic::spriteSelect))
        .Prop("resetAfterPress", &ButtonSelectPic::resetAfterPress)
        .Prop("IsCheckBox", &ButtonSelectPic::IsCheckBox);
    ComponentRegistry::Add<ButtonChangePic>()
        .Prop("currentTure", engine::ui::RefProp(&ButtonChangePic::currentTure))
        .Prop("enableName", &ButtonChangePic::enableName)
        .Prop("clickName", &ButtonChangePic::clickName)
        .Prop("disableName", &ButtonChangePic::disableName)
        .Prop("isUpResset", &ButtonChangePic::isUpResset);
    ComponentRegistry::Add<UISelelctedServer>();
    ComponentRegistry::Add<UIPlayMovie>();
}

}  // namespace Vantrel::View

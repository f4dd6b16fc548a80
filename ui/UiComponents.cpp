/*
 * Adds the component types to the engine's ComponentRegistry and chains onto each the fields that
 * can be set by name. A Prop pairs a string key with a member, so fields without one, such as
 * pressTime in UIObjDragEvent, remain plain run-time state. The key is a separate literal:
 * renaming a member does not rename its key, and changing a key breaks data that uses the old one.
 */
#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/ButtonOnPress.h"
#include "ui/LayoutScripts.h"
#include "ui/UICenterTurnPage.h"
#include "ui/UIGameSetting.h"
#include "ui/UIObjDragEvent.h"

namespace Vantrel::View {

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    // Added without any Prop, so this call exposes none of its fields.
    ComponentRegistry::Add<ButtonOnPress>();
    ComponentRegistry::Add<DbClickBotton>();
    // spriteSelect is wrapped in RefProp, while the two other fields are passed as bare member
    // pointers.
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
    // The class default is 1.2; with 0.5 set here, a press at 10.0 would report its long press at
    // about 10.5.
    ComponentRegistry::Add<UIObjDragEvent>().Prop("longPressTime", &UIObjDragEvent::longPressTime);
    ComponentRegistry::Add<UICenterTurnPage>()
        .Prop("springStrength", &UICenterTurnPage::springStrength)
        .Prop("nextPageThreshold", &UICenterTurnPage::nextPageThreshold)
        .Prop("perCount", &UICenterTurnPage::perCount);
    // The base object goes through ObjectRefProp rather than the RefProp used for the button
    // fields above.
    ComponentRegistry::Add<UIFunc_Strech>()
        .Prop("m_pcStrechBaseObj", ObjectRefProp(&UIFunc_Strech::m_pcStrechBaseObj))
        .Prop("m_fStrechRate", &UIFunc_Strech::m_fStrechRate);
    ComponentRegistry::Add<UIMessageTip>();
    ComponentRegistry::Add<SetActiveScript>()
        .Prop("active", &SetActiveScript::active)
        .Prop("time", &SetActiveScript::time);
    ComponentRegistry::Add<NewBehaviourScript>()
        .Prop("str", &NewBehaviourScript::str)
        .Prop("fadeIn", &NewBehaviourScript::fadeIn)
        .Prop("stay", &NewBehaviourScript::stay)
        .Prop("fadeOut", &NewBehaviourScript::fadeOut);
    ComponentRegistry::Add<MouseMove>();
    ComponentRegistry::Add<SL_DestroyByTime>();
    ComponentRegistry::Add<GameBuildings>();
    ComponentRegistry::Add<MapObjDataManager>()
        .Prop("MapName", &MapObjDataManager::MapName)
        .Prop("MapWidth", &MapObjDataManager::MapWidth)
        .Prop("MapHeight", &MapObjDataManager::MapHeight);
    ComponentRegistry::Add<UIGameSetting>();
}

}  // namespace Vantrel::View

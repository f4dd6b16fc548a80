#pragma once
// A small popup telling what was just gained (a hero, a rune, a card, a scroll, a trial
// card, gold or diamonds) with its name and, where its kind has them, icon and count. A
// click on the backdrop closes it. The windows that open it send its enter event, then one
// content event per item; the last one stays on screen.
#include <string>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "ui/EPurchaseType.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class PurchaseSuccessWindow : public BaseWindow {
public:
    struct OneUIData {
        engine::Ref<engine::GameObject> ChildRoot;
        engine::Ref<engine::ui::Label> NameLabel;
        engine::Ref<engine::ui::Label> NumLabel;     // none for kinds without a count
        engine::Ref<engine::ui::Sprite> IconSprite;  // none for kinds without an icon
    };

    PurchaseSuccessWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override { mChildren.Clear(); }
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}

    void OnHomePageExit() { ParentClose(); }
    void UpdatePurchase(EPurchaseType kind, std::string name, std::string icon, int count);

    Dictionary<EPurchaseType, OneUIData> mChildren;

private:
    engine::Ref<engine::GameObject> m_CloseGO;
};

}  // namespace Vantrel::View

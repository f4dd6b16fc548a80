#pragma once
// The rune purchase dialog: the rune's icon, name and the summed effect of the chosen
// count, a choice between the currencies the rune is sold for, minus and plus buttons, the
// total and a buy button that checks the account's money and asks for the whole count.
#include <cstdint>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Toggle;
}

namespace Vantrel::View {

class RuneBuyWindow : public BaseWindow {
public:
    enum class BuyType { buyGold = 0, buyDiamond = 1 };

    RuneBuyWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override;

    // The card's object carries the goods id as its name.
    void OnEnter(engine::GameObject* card);
    void OnHomePageExit() { ParentClose(); }
    void OnCurrencyChange(engine::ui::Toggle* changed);
    void CalculateConsume();
    void UpdateStatus();
    void OnMinus(int ie, bool pressed);
    void OnAdd(int ie, bool pressed);
    void OnBuy(int ie, bool pressed);
    void OnClose(int ie, bool pressed);

    std::uint32_t m_RuneID = 0;
    int m_CurNum = 1;
    BuyType m_BuyType = BuyType::buyGold;  // kept from one opening to the next
    int m_Consume = 0;

private:
    void CountChanged();
    engine::Ref<engine::ui::Toggle> mGold, mCrystal;
};

}  // namespace Vantrel::View

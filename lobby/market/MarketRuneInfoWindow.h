#pragma once
// The older rune detail window: registered and listening for its own enter and exit events,
// which nothing sends any more; every rune purchase goes through RuneBuyWindow.
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class MarketRuneInfoWindow : public BaseWindow {
public:
    MarketRuneInfoWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override {}
    void OnDisable() override {}

    void OnEnter(engine::GameObject* card);
    void OnClose(int ie, bool pressed);
};

}  // namespace Vantrel::View

#pragma once
// The VIP privileges: pages of the VIP levels that the layout carries, paged left and right
// by two arrows.
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Grid;
class Panel;
}  // namespace engine::ui

namespace Vantrel::View {

class VIPPrerogativeWindow : public BaseWindow {
public:
    // The width of one page.
    static constexpr float clipOffset = 282;
    // Paging stops once the content has moved this far right or is back near the start.
    static constexpr float kLastPageX = 2450;
    static constexpr float kFirstPageX = 100;

    VIPPrerogativeWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override {}
    void OnDisable() override {}

    void LeftButton(int ie, bool pressed);
    void RightButton(int ie, bool pressed);
    void CloseButton(int ie, bool pressed);
    // The recharge button does nothing yet.
    void RechargeButton(int, bool) {}

    engine::Ref<engine::ui::Panel> mPanel;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::GameObject> LastLeft, LastRight, CloseBtn, Recharge;

private:
    // Slides the content by `dx` (one page: clipOffset; negative: back), the frame kept in place.
    void Page(float dx);
};

}  // namespace Vantrel::View

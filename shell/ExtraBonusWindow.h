#pragma once
// The gift-code window: the code typed into its input goes to the central server.
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class InputField;
}

namespace Vantrel::View {

class ExtraBonusWindow : public BaseWindow {
public:
    // The longest code the input takes, in UTF-16 units; a longer one is refused whole
    // rather than sent cut.
    static constexpr std::size_t kMaxCodeLength = 20;

    ExtraBonusWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override {}
    void OnDisable() override {}

    // Checks the typed code and sends it (trimmed); a refused one shows its message.
    void ExchangePress(int ie, bool pressed);
    void ClosePress(int ie, bool pressed);

    engine::Ref<engine::ui::InputField> mInputKey;
    engine::Ref<engine::GameObject> mExchangeBtn, mClose;
};

}  // namespace Vantrel::View

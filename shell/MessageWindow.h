#pragma once
// The one modal box for connection trouble and a few confirmations: the reconnect
// count-down, the offer to return to a running battle, the lost-connection and logged-in-
// elsewhere notices, and a yes/no confirmation with a caller's text and answer callback.
#include <string>

#include "core/Callback.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "ui/EMessageType.h"

namespace engine::ui {
class Label;
}
class ButtonOnPress;

namespace Vantrel::View {

class MessageWindow : public BaseWindow {
public:
    static constexpr int kConnectSeconds = 30;

    MessageWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override { mStatus = EMessageType::EMT_None; }
    void Update(float deltaTime) override;

    void ShowMessage(EMessageType st);
    void ShowLogicMessage(EMessageType st, std::string str, Callback<bool> callback);
    void OnButtonPressed(int ie, bool pressed);
    void onClickCloseBtn(int ie, bool pressed);
    void BatttleFinished() { mBatttleFinished = true; }

    EMessageType mStatus = EMessageType::EMT_None;
    int mConnectCount = kConnectSeconds;
    float mTimeCount = 0;
    bool mBatttleFinished = false;
    Callback<bool> m_Callback;
    engine::Ref<engine::ui::Label> mCaption, mMessage, mTimeLabel;
    engine::Ref<ButtonOnPress> mSubmitBt, m_CloseBtn;

private:
    void SetTexts(int caption, int message, const std::string& button, bool enabled);
    void SetButtonEnabled(bool on);
    int lastShownSeconds_ = -1;
};

}  // namespace Vantrel::View

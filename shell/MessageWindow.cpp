#include "shell/MessageWindow.h"

#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/BoxCollider.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/LoginCtrl.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
const char* const kConfirm = "OK";
}  // namespace

MessageWindow::MessageWindow() {
    mScenesType = EScenesType::EST_None;
    mResName = GameDefine::GameConstDefine::GameConnectMsg;
    mResident = false;
}

void MessageWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowMessage, Callback<EMessageType>(this, &MessageWindow::ShowMessage));
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowLogicMessage,
                             Callback<EMessageType, std::string, Callback<bool>>(this, &MessageWindow::ShowLogicMessage));
}

void MessageWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ShowMessage,
                                Callback<EMessageType>(this, &MessageWindow::ShowMessage));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ShowLogicMessage,
                                Callback<EMessageType, std::string, Callback<bool>>(this, &MessageWindow::ShowLogicMessage));
}

void MessageWindow::InitWidget() {
    mCaption = ChildComponent<engine::ui::Label>("Status/Tip1");
    mMessage = ChildComponent<engine::ui::Label>("Status/Tip2");
    mSubmitBt = ChildComponent<ButtonOnPress>("Status/Button");
    mTimeLabel = ChildComponent<engine::ui::Label>("Status/Button/Time");
    m_CloseBtn = ChildComponent<ButtonOnPress>("CloseBtn");
    if (mSubmitBt) mSubmitBt->AddListener(GuiBase::HandleOnPress(this, &MessageWindow::OnButtonPressed));
    if (m_CloseBtn) m_CloseBtn->AddListener(GuiBase::HandleOnPress(this, &MessageWindow::onClickCloseBtn));
}

void MessageWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerSuccess, Callback<>(this, &MessageWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReConnectSuccess, Callback<>(this, &MessageWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReConnectFail, Callback<>(this, &MessageWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_BatttleFinished, Callback<>(this, &MessageWindow::BatttleFinished));
}

void MessageWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerSuccess, Callback<>(this, &MessageWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReConnectSuccess, Callback<>(this, &MessageWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReConnectFail, Callback<>(this, &MessageWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BatttleFinished,
                                Callback<>(this, &MessageWindow::BatttleFinished));
}

void MessageWindow::SetButtonEnabled(bool on) {
    // A disabled button takes no touches: its hit area goes with it.
    if (!mSubmitBt) return;
    if (auto* hit = mSubmitBt->gameObject()->GetComponent<engine::BoxCollider>()) hit->setEnabled(on);
    mSubmitBt->setEnabled(on);
}

void MessageWindow::SetTexts(int caption, int message, const std::string& button, bool enabled) {
    if (mCaption) mCaption->setText(ConfigReader::MsgText(caption));
    if (mMessage) mMessage->setText(ConfigReader::MsgText(message));
    if (mTimeLabel) mTimeLabel->setText(button);
    SetButtonEnabled(enabled);
}

void MessageWindow::ShowMessage(EMessageType st) {
    if (mVisible) return;
    mStatus = st;
    mBatttleFinished = false;
    Show();
    if (!mVisible) return;
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    switch (st) {
        case EMessageType::EMT_Reconnect:
            mConnectCount = kConnectSeconds;
            mTimeCount = engine::Time::time();
            lastShownSeconds_ = mConnectCount;
            SetTexts(40041, 40042, "00:" + std::to_string(mConnectCount), false);
            break;
        case EMessageType::EMT_ReEnter: SetTexts(40041, 40044, ConfigReader::MsgText(40045), true); break;
        case EMessageType::EMT_Disconnect: SetTexts(40041, 40043, ConfigReader::MsgText(40046), true); break;
        case EMessageType::EMT_KickOut: SetTexts(40041, 40047, ConfigReader::MsgText(40046), true); break;
        case EMessageType::EMT_BuyGoodsSuccess:
        case EMessageType::EMT_PlaseWaitForGameFuture:
            if (mMessage)
                mMessage->setText(st == EMessageType::EMT_BuyGoodsSuccess ? ConfigReader::MsgText(10031) : std::string("Coming soon"));
            SetButtonEnabled(true);
            if (mTimeLabel) mTimeLabel->setText(kConfirm);
            if (mCaption) mCaption->gameObject()->SetActive(false);
            break;
        default: break;
    }
}

void MessageWindow::ShowLogicMessage(EMessageType st, std::string str, Callback<bool> callback) {
    if (mVisible) return;
    m_Callback = callback;
    mStatus = st;
    Show();
    if (!mVisible || st != EMessageType::EMT_SureToWash) return;
    if (mMessage) mMessage->setText(str);
    SetButtonEnabled(true);
    if (mTimeLabel) mTimeLabel->setText(kConfirm);
    if (mCaption) mCaption->gameObject()->SetActive(false);
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
}

void MessageWindow::Update(float) {
    if (mStatus != EMessageType::EMT_Reconnect) return;
    const int elapsed = static_cast<int>(engine::Time::time() - mTimeCount);
    if (elapsed > 0 && elapsed != kConnectSeconds - lastShownSeconds_) {
        // The text changes once a second; no text is built on the other frames.
        lastShownSeconds_ = mConnectCount - elapsed;
        if (mTimeLabel) mTimeLabel->setText("00:" + std::to_string(lastShownSeconds_));
    }
    if (elapsed >= mConnectCount) {
        Hide();
        ShowMessage(EMessageType::EMT_Disconnect);
    }
}

void MessageWindow::OnButtonPressed(int, bool) {
    switch (mStatus) {
        case EMessageType::EMT_ReEnter:
            // Back to the room once the battle has finished, else into the running battle; the
            // box stays until a connection event hides it.
            if (mBatttleFinished) {
                if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskReEnterRoom))
                    CGLCtrl_GameLogic::Instance().EmsgToss_AskReEnterRoom();
            } else if (PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskEnterBattle)) {
                CGLCtrl_GameLogic::Instance().EmsgTocs_AskReConnetToBattle();
            }
            break;
        case EMessageType::EMT_Disconnect:
        case EMessageType::EMT_KickOut:
            Ctrl::LoginCtrl::Instance().SdkLogOff();
            Hide();
            break;
        case EMessageType::EMT_BuyGoodsSuccess:
        case EMessageType::EMT_PlaseWaitForGameFuture: Hide(); break;
        case EMessageType::EMT_SureToWash: {
            const Callback<bool> cb = m_Callback;
            cb(true);
            Hide();
            break;
        }
        default: break;
    }
}

void MessageWindow::onClickCloseBtn(int, bool) {
    const Callback<bool> cb = m_Callback;
    if (!cb.IsEmpty()) cb(false);
    Hide();
}

}  // namespace Vantrel::View

/*
 * Reads an exchange code from the input field, checks it locally and passes it to ExtraBonusCtrl.
 * Events open and close the window, and leaving the settings or the lobby hides it too. The close
 * button goes through the controller instead of hiding the window itself.
 */
#include "shell/ExtraBonusWindow.h"

#include "battle/MsgInfoManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "shell/GameSettingCtrl.h"
#include "ui/ButtonOnPress.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace {
// Whether the text holds a common CJK ideograph (U+4E00 to U+9FA5).
bool HasIdeograph(const std::string& text) {
    // Goes through UTF-16 units one by one. Surrogates start at U+D800, above the range, so half
    // of a pair never matches.
    for (char16_t c : engine::text::ToUtf16(text))
        if (c >= 0x4E00 && c <= 0x9FA5) return true;
    return false;
}
}  // namespace

ExtraBonusWindow::ExtraBonusWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadExtraBonusUI;
    mResident = false;
}

void ExtraBonusWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ExtraBonusEnter, Callback<>(this, &ExtraBonusWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_ExtraBonusExit, Callback<>(this, &ExtraBonusWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_GameSettingExit, Callback<>(this, &ExtraBonusWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &ExtraBonusWindow::Hide));
}

// Has to name the same events and methods as Init, or a listener would stay registered.
void ExtraBonusWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ExtraBonusEnter, Callback<>(this, &ExtraBonusWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ExtraBonusExit, Callback<>(this, &ExtraBonusWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GameSettingExit, Callback<>(this, &ExtraBonusWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &ExtraBonusWindow::Hide));
}

void ExtraBonusWindow::InitWidget() {
    mExchangeBtn = Child("ExchangeBtn");
    mInputKey = ChildComponent<engine::ui::InputField>("InputArea");
    mClose = Child("CloseBtn");
    if (auto* b = mExchangeBtn ? mExchangeBtn->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(GuiBase::HandleOnPress(this, &ExtraBonusWindow::ExchangePress));
    if (auto* b = mClose ? mClose->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(GuiBase::HandleOnPress(this, &ExtraBonusWindow::ClosePress));
}

void ExtraBonusWindow::ExchangePress(int, bool) {
    // Trimmed first, so a code of blanks counts as empty and blanks around a code do not add to
    // its length.
    const std::string code = engine::text::Trim(mInputKey ? mInputKey->value() : std::string());
    if (code.empty()) {
        MsgInfoManager::Instance().ShowMsg(10044);
        return;
    }
    // The length is counted in UTF-16 units, not bytes, and a code of exactly kMaxCodeLength is
    // accepted.
    if (HasIdeograph(code) || engine::text::Utf16Length(code) > kMaxCodeLength) {
        MsgInfoManager::Instance().ShowMsg(-130755);
        return;
    }
    // Taken after the checks, so a refused code leaves the guard open and the player can correct
    // it and press again.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_CDKReq)) return;
    Ctrl::ExtraBonusCtrl::Instance().SendMsg(code);
}

void ExtraBonusWindow::ClosePress(int, bool) { Ctrl::ExtraBonusCtrl::Instance().Exit(); }

}  // namespace Vantrel::View

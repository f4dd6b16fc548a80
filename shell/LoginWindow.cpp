/*
 * Presents the login as three alternating panels: the account form, the play panel with the chosen
 * server, and the server list. Clicks go to LoginCtrl, and its bus events come back to the
 * handlers here, which switch panels through ShowServer. The waiting and login-again overlays are
 * switched separately by those handlers. The play button's handler is taken off while a login is
 * under way and put back when it fails, with playAttached_ recording which is the case.
 */
#include "shell/LoginWindow.h"

#include <vector>

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"
#include "shell/LoginCtrl.h"
#include "ui/ButtonOnPress.h"
#include "ui/SelectServerData.h"

namespace Vantrel::View {

using Ctrl::LoginCtrl;
using GameData::SelectServerData;
using ClickType = ButtonOnPress::EventType;

// Falls back to the built-in default when the settings hold no suffix.
std::string LoginWindow::PasswordSuffix() {
    return engine::Settings::GetString(kPasswordSuffixKey, kDefaultPasswordSuffix);
}

LoginWindow::LoginWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameLoginUI;
    mResident = false;
}

// Showing and hiding hang on these two events, so they are registered for the whole time between
// Init and Realse and not just while the window is visible.
void LoginWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LoginEnter, Callback<>(this, &LoginWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_LoginExit, Callback<>(this, &LoginWindow::Hide));
}

void LoginWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LoginEnter, Callback<>(this, &LoginWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LoginExit, Callback<>(this, &LoginWindow::Hide));
}

namespace {
// Turns a missing child or a missing component into an empty reference, so InitWidget can run
// through a layout that lacks some parts.
template <typename T>
engine::Ref<T> Comp(engine::GameObject* go) {
    return engine::Ref<T>(go ? go->GetComponent<T>() : nullptr);
}
}  // namespace

void LoginWindow::InitWidget() {
    mLoginParent = Child("Server_Choose");
    mLoginInput = Child("Server_Choose/Loginer");
    mLoginSubmit = Comp<ButtonOnPress>(Child("Server_Choose/Button"));
    mLoginAccountInput = Comp<engine::ui::InputField>(Child("Server_Choose/Loginer/AcountInput"));
    mLoginPassInput = Comp<engine::ui::InputField>(Child("Server_Choose/Loginer/PassInput"));
    mPlayParent = Child("LoginBG");
    mPlaySubmitBtn = Comp<ButtonOnPress>(Child("LoginBG/LoginBtn"));
    // The tween sits on the play button's own object.
    mPlayAnimate = Comp<engine::ui::Tween>(Child("LoginBG/LoginBtn"));
    mPlayServerBtn = Comp<ButtonOnPress>(Child("LoginBG/CurrentSelection"));
    mPlayNameLabel = Comp<engine::ui::Label>(Child("LoginBG/CurrentSelection/Label3"));
    mPlayStateLabel = Comp<engine::ui::Label>(Child("LoginBG/CurrentSelection/Label4"));
    mChangeAccountBtn = Child("ChangeAccount");
    mChangeAccount = Comp<ButtonOnPress>(Child("ChangeAccount"));
    mChangeAccountName = Comp<engine::ui::Label>(Child("ChangeAccount/Position/Label1"));
    mServerParent = Child("UIGameServer");
    mReLoginParent = Child("LogInAgain");
    mReLoginSubmit = Comp<ButtonOnPress>(Child("LogInAgain/Status1/Button"));
    mVersionLable = Comp<engine::ui::Label>(Child("Label"));
    mWaitingParent = Child("Connecting");

    // The layout's button is newly looked up and has no handler yet. A flag left true from an
    // earlier showing would make AttachPlaySubmit return early and leave the button dead.
    playAttached_ = false;
    AttachPlaySubmit();
    if (mPlayServerBtn) mPlayServerBtn->AddListener(GuiBase::HandleOnPress(this, &LoginWindow::OnPlayServer));
    if (mChangeAccount) mChangeAccount->AddListener(GuiBase::HandleOnPress(this, &LoginWindow::OnChangeAccount));
    if (mReLoginSubmit) mReLoginSubmit->AddListener(GuiBase::HandleOnPress(this, &LoginWindow::OnReLoginSubmit));
    if (mLoginSubmit) mLoginSubmit->AddListener(GuiBase::HandleOnPress(this, &LoginWindow::OnLoginSubmit));

    mServerList.clear();
    for (int i = 1; i <= 4; ++i) {
        // Object names count from 1 and the list from 0, so Server1 is entry 0. A missing toggle
        // is still added as an empty reference, which keeps the later entries at their right
        // index.
        engine::Ref<engine::ui::Toggle> t = Comp<engine::ui::Toggle>(Child("Server_Choose/Server" + std::to_string(i)));
        if (t) t->onChange.Add([this](engine::ui::Toggle* changed) { OnSelectIp(changed); });
        mServerList.push_back(t);
    }

    // Every other layout under the UI camera goes; their windows build them again when shown.
    if (engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera()) {
        // The objects are gathered first and destroyed afterwards, since destroying a child at
        // once would change the child list while it is being walked.
        std::vector<engine::GameObject*> others;
        // This window's own layout is spared by its instance name. If the layout were renamed, it
        // would be destroyed here with the others.
        for (engine::Transform* child : cam->transform()->children())
            if (child->gameObject()->name() != "UIGameLogin(Clone)") others.push_back(child->gameObject());
        for (engine::GameObject* go : others) engine::DestroyImmediate(go);
    }
}

// Every listener added here has its twin in OnRemoveListener; the event and the callback's
// parameter types have to agree in both places.
void LoginWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LoginError,
                             Callback<Wuxo::Zorv::GameData::EErrorCode>(this, &LoginWindow::LoginFail));
    EventCenter::AddListener(EGameEvent::eGameEvent_LoginSuccess, Callback<>(this, &LoginWindow::LoginSuceess));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkRegisterSuccess,
                             Callback<std::string, std::string>(this, &LoginWindow::SdkRegisterSuccess));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkServerCheckSuccess,
                             Callback<>(this, &LoginWindow::SdkServerCheckSuccess));
    EventCenter::AddListener(EGameEvent::eGameEvent_SelectServer, Callback<>(this, &LoginWindow::SelectServer));
    EventCenter::AddListener(EGameEvent::eGameEvent_LoginFail, Callback<>(this, &LoginWindow::ShowLoginFail));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &LoginWindow::SdkLogOff));
}

void LoginWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LoginError,
                                Callback<Wuxo::Zorv::GameData::EErrorCode>(this, &LoginWindow::LoginFail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LoginSuccess, Callback<>(this, &LoginWindow::LoginSuceess));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkRegisterSuccess,
                                Callback<std::string, std::string>(this, &LoginWindow::SdkRegisterSuccess));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkServerCheckSuccess,
                                Callback<>(this, &LoginWindow::SdkServerCheckSuccess));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SelectServer, Callback<>(this, &LoginWindow::SelectServer));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LoginFail, Callback<>(this, &LoginWindow::ShowLoginFail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &LoginWindow::SdkLogOff));
}

void LoginWindow::OnEnable() {
    if (mVersionLable) mVersionLable->setText("1.0.0");
    if (mPlayAnimate) mPlayAnimate->setEnabled(true);
    // Each showing starts at the account form, whatever panel was open before.
    ShowServer(LOGINUI::None);
    // ShowServer switches only the form's parent, so the input group inside it is switched on
    // separately.
    SetShown(mLoginInput, true);
}

void LoginWindow::SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Leaves exactly one of the three panels visible, provided the layout has them all. The
// change-account button goes with the play panel alone. The waiting and login-again overlays are
// not touched, so callers must handle those themselves.
void LoginWindow::ShowServer(LOGINUI state) {
    switch (state) {
        case LOGINUI::None:
            SetShown(mLoginParent, true);
            SetShown(mPlayParent, false);
            SetShown(mServerParent, false);
            SetShown(mChangeAccountBtn, false);
            break;
        case LOGINUI::Login:
            // The labels are filled before the panel appears, so it does not come up with the
            // previous server.
            ShowSelectServerInfo();
            SetShown(mPlayParent, true);
            SetShown(mServerParent, false);
            SetShown(mLoginParent, false);
            // The name is taken from the form's field, which is hidden by now but still holds what
            // was typed.
            if (mChangeAccountName && mLoginAccountInput) mChangeAccountName->setText(mLoginAccountInput->value());
            SetShown(mChangeAccountBtn, true);
            break;
        case LOGINUI::SelectServer:
            SetShown(mServerParent, true);
            SetShown(mPlayParent, false);
            SetShown(mLoginParent, false);
            SetShown(mChangeAccountBtn, false);
            break;
    }
}

// Reads the choice from SelectServerData each time, so it has to run after the choice was stored.
// The state label gets both its text and its colour from the server's state.
void LoginWindow::ShowSelectServerInfo() {
    SelectServerData& data = SelectServerData::Instance();
    if (!data.curSelectServer) {
        // An empty server list: nothing to show as chosen.
        if (mPlayNameLabel) mPlayNameLabel->setText("");
        if (mPlayStateLabel) mPlayStateLabel->setText("");
        return;
    }
    if (mPlayNameLabel) mPlayNameLabel->setText(data.curSelectServer->name);
    if (mPlayStateLabel) {
        mPlayStateLabel->setText(data.StateText(data.curSelectServer->state));
        SelectServerData::SetLabelColor(mPlayStateLabel.get(), data.curSelectServer->state);
    }
}

void LoginWindow::AttachPlaySubmit() {
    // The flag prevents a second handler: ShowLoginFail can arrive when the button was never
    // detached, and with two handlers one click would start GamePlay twice.
    if (!mPlaySubmitBtn || playAttached_) return;
    mPlaySubmitBtn->AddListener(GuiBase::HandleOnPress(this, &LoginWindow::OnPlaySubmit));
    playAttached_ = true;
}

void LoginWindow::DetachPlaySubmit() {
    if (!mPlaySubmitBtn) return;
    // A normal login comes here twice, from OnPlaySubmit and again from LoginSuceess, so removing
    // a handler that is already gone has to do no harm.
    mPlaySubmitBtn->RemoveListener(GuiBase::HandleOnPress(this, &LoginWindow::OnPlaySubmit));
    playAttached_ = false;
}

void LoginWindow::OnLoginSubmit(int, bool) {
    if (!mLoginAccountInput || !mLoginPassInput) return;
    const std::string account = mLoginAccountInput->value();
    const std::string pass = mLoginPassInput->value();
    // Tested before the suffix is added, because with it an empty password would no longer look
    // empty. Nothing is sent and the waiting overlay stays off.
    if (account.empty() || pass.empty()) return;
    SetShown(mWaitingParent, true);
    LoginCtrl::Instance().Login(account, pass + PasswordSuffix());
}

void LoginWindow::OnSelectIp(engine::ui::Toggle* toggle) {
    // The toggle that is going off reports a change too; only the one that is now on names the
    // address.
    if (!toggle || !toggle->value()) return;
    for (std::size_t i = 0; i < mServerList.size(); ++i) {
        if (mServerList[i].get() == toggle) {
            // The position in the list is the index LoginCtrl expects, so Server3 selects address
            // 2.
            LoginCtrl::Instance().SelectLoginServer(static_cast<int>(i));
            return;
        }
    }
}

void LoginWindow::OnPlayServer(int, bool) { ShowServer(LOGINUI::SelectServer); }

void LoginWindow::OnPlaySubmit(int, bool) {
    SetShown(mWaitingParent, true);
    // Detached before the hop starts, so further clicks while waiting cannot start another one.
    // ShowLoginFail attaches it again.
    DetachPlaySubmit();
    LoginCtrl::Instance().GamePlay();
}

// The panels are not changed here: LoginCtrl broadcasts the log-off event, and SdkLogOff below
// reacts to it.
void LoginWindow::OnChangeAccount(int, bool) { LoginCtrl::Instance().SdkLogOff(); }

void LoginWindow::OnReLoginSubmit(int, bool) {
    // The overlay is closed by hand because the log-off that follows resets the panels but not
    // this one.
    SetShown(mReLoginParent, false);
    LoginCtrl::Instance().SdkLogOff();
}

// The code is not needed here, as LoginCtrl::LoginError has already shown its message. The play
// button and its animation are brought back.
void LoginWindow::LoginFail(Wuxo::Zorv::GameData::EErrorCode) {
    if (mPlayAnimate) mPlayAnimate->setEnabled(true);
    if (mPlaySubmitBtn) mPlaySubmitBtn->gameObject()->SetActive(true);
}

void LoginWindow::LoginSuceess() { DetachPlaySubmit(); }

void LoginWindow::SdkRegisterSuccess(std::string uid, std::string sessionId) {
    // The bus event from the channel is handed on to the controller, which stores the ids and
    // connects to the login server.
    LoginCtrl::Instance().SdkRegisterSuccess(uid, sessionId);
    SetShown(mWaitingParent, true);
}

void LoginWindow::SdkServerCheckSuccess() {
    // The default server has been chosen by the time this event arrives, so the play panel can
    // show it at once.
    ShowServer(LOGINUI::Login);
    SetShown(mWaitingParent, false);
}

// Returns from the server list to the play panel, now showing the new choice.
void LoginWindow::SelectServer() {
    ShowSelectServerInfo();
    ShowServer(LOGINUI::Login);
}

void LoginWindow::ShowLoginFail() {
    SetShown(mReLoginParent, true);
    SetShown(mWaitingParent, false);
    // The click that led here took the handler off, so without this the play button would not
    // react to another try.
    AttachPlaySubmit();
}

void LoginWindow::SdkLogOff() {
    ShowServer(LOGINUI::None);
    // Both fields are emptied so that the next account starts with a blank form.
    if (mLoginPassInput) mLoginPassInput->setValue("");
    if (mLoginAccountInput) mLoginAccountInput->setValue("");
}

}  // namespace Vantrel::View

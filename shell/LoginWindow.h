#pragma once
// The login screen: the account form with its login-server toggles, the chosen game server
// with its play button, the server list, the re-login panel after a failure and the waiting
// panel while a connection is under way. It drives the login controller and follows its
// events while visible.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "net/EErrorCode.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class InputField;
class Label;
class Toggle;
class Tween;
}  // namespace engine::ui
class ButtonOnPress;

namespace Vantrel::View {

class LoginWindow : public BaseWindow {
public:
    enum class LOGINUI { None = -1, Login = 0, SelectServer = 1 };

    // The stored setting holding the text the login server expects after every password,
    // and its default. It is never logged or shown.
    static constexpr const char* kPasswordSuffixKey = "LoginPasswordSuffix";
    static constexpr const char* kDefaultPasswordSuffix = "Vq7#mK2pZ";
    static std::string PasswordSuffix();

    LoginWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}

    void ShowServer(LOGINUI state);
    void ShowSelectServerInfo();

    engine::Ref<engine::GameObject> mLoginParent, mLoginInput, mPlayParent, mChangeAccountBtn, mServerParent,
        mReLoginParent, mWaitingParent;
    engine::Ref<ButtonOnPress> mLoginSubmit, mPlaySubmitBtn, mPlayServerBtn, mChangeAccount, mReLoginSubmit;
    engine::Ref<engine::ui::InputField> mLoginAccountInput, mLoginPassInput;
    std::vector<engine::Ref<engine::ui::Toggle>> mServerList;
    engine::Ref<engine::ui::Tween> mPlayAnimate;
    engine::Ref<engine::ui::Label> mPlayNameLabel, mPlayStateLabel, mChangeAccountName, mVersionLable;

private:
    void OnLoginSubmit(int ie, bool pressed);
    void OnPlayServer(int ie, bool pressed);
    void OnPlaySubmit(int ie, bool pressed);
    void OnChangeAccount(int ie, bool pressed);
    void OnReLoginSubmit(int ie, bool pressed);
    void OnSelectIp(engine::ui::Toggle* toggle);

    void LoginFail(Wuxo::Zorv::GameData::EErrorCode code);
    void LoginSuceess();
    void SdkRegisterSuccess(std::string uid, std::string sessionId);
    void SdkServerCheckSuccess();
    void SelectServer();
    void ShowLoginFail();
    void SdkLogOff();

    void AttachPlaySubmit();
    void DetachPlaySubmit();
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool on);

    bool playAttached_ = false;
};

}  // namespace Vantrel::View

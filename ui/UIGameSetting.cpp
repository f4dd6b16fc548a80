/*
 * Runs two audio switches and a change-account button. Awake finds the buttons and pictures,
 * enabling loads the stored states and applies them before it attaches the handlers, and disabling
 * detaches them. A switch handler flips its state, stores it, then updates the pictures and the
 * AudioManager together, so the three stay in agreement.
 */
#include "ui/UIGameSetting.h"

#include "core/AudioManager.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
engine::GameObject* ChildOf(engine::Transform* t, const char* path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}
ButtonOnPress* ButtonOf(engine::Transform* t, const char* path) {
    engine::GameObject* go = ChildOf(t, path);
    return go ? go->GetComponent<ButtonOnPress>() : nullptr;
}
// Exactly one picture of the pair is active after this; either may be absent from the layout.
void ShowOnOff(const engine::Ref<engine::GameObject> (&pics)[2], bool on) {
    if (pics[0]) pics[0]->SetActive(on);
    if (pics[1]) pics[1]->SetActive(!on);
}
}  // namespace

void UIGameSetting::Awake() {
    // Children the layout lacks leave null references, which the later uses check, so a panel with
    // fewer controls still works.
    engine::Transform* t = transform();
    btnChange = ButtonOf(t, "ChangeAccount");
    btnVoice = ButtonOf(t, "MusicSwitch");
    btnSoundEffect = ButtonOf(t, "SoundSwitch");
    objVoice[0] = ChildOf(t, "MusicSwitch/On");
    objVoice[1] = ChildOf(t, "MusicSwitch/Off");
    ojbSound[0] = ChildOf(t, "SoundSwitch/On");
    ojbSound[1] = ChildOf(t, "SoundSwitch/Off");
}

void UIGameSetting::OnEnable() {
    // Loaded on each enable, not once, because the battle's settings page uses the same keys and
    // may have changed them while this panel was hidden.
    SetSave(sOpenState, soundKey);
    SetSave(vOpenState, voiceKey);
    SetVoiceEnable(vOpenState);
    SetSoundEnable(sOpenState);
    if (btnVoice) btnVoice->AddListener(GuiBase::HandleOnPress(this, &UIGameSetting::OnVoiceChange));
    if (btnSoundEffect) btnSoundEffect->AddListener(GuiBase::HandleOnPress(this, &UIGameSetting::OnSoundChange));
    if (btnChange) btnChange->AddListener(GuiBase::HandleOnPress(this, &UIGameSetting::OnChangeAccount));
}

void UIGameSetting::OnDisable() {
    if (btnVoice) btnVoice->RemoveListener(GuiBase::HandleOnPress(this, &UIGameSetting::OnVoiceChange));
    if (btnSoundEffect) btnSoundEffect->RemoveListener(GuiBase::HandleOnPress(this, &UIGameSetting::OnSoundChange));
    if (btnChange) btnChange->RemoveListener(GuiBase::HandleOnPress(this, &UIGameSetting::OnChangeAccount));
}

void UIGameSetting::SetSave(bool& saveState, const char* key) {
    // The default stands only for a missing key, which is also written so that other readers of
    // the store find a value.
    saveState = true;
    if (!engine::Settings::HasKey(key)) engine::Settings::SetInt(key, 1);
    else saveState = engine::Settings::GetInt(key, 0) == 1;
}

void UIGameSetting::SetVoiceEnable(bool show) {
    ShowOnOff(objVoice, show);
    AudioManager::Instance().EnableVoice(show);
}

void UIGameSetting::SetSoundEnable(bool show) {
    ShowOnOff(ojbSound, show);
    AudioManager::Instance().EnableSound(show);
}

void UIGameSetting::OnVoiceChange(int, bool isPress) {
    // The handler is called for press and release; acting on the release alone makes one click
    // flip the switch once, where acting on both would flip it back.
    if (isPress) return;
    vOpenState = !vOpenState;
    engine::Settings::SetInt(voiceKey, vOpenState ? 1 : 0);
    SetVoiceEnable(vOpenState);
}

void UIGameSetting::OnSoundChange(int, bool isPress) {
    if (isPress) return;
    sOpenState = !sOpenState;
    // Stored at once, so the choice doesn't depend on the panel being closed in an orderly way.
    engine::Settings::SetInt(soundKey, sOpenState ? 1 : 0);
    SetSoundEnable(sOpenState);
}

void UIGameSetting::OnChangeAccount(int, bool isPress) {
    // Logging out waits for the release, like the switches.
    if (isPress) return;
    GameDefine::GameMethod::LogOutToLogin();
}

}  // namespace Vantrel::View

#pragma once
// A small settings panel a layout may carry: the music and sound switches, kept in the
// settings store as 1 or 0, and a change-account button that logs the player out.
#include "engine/Component.h"
#include "engine/Object.h"

class ButtonOnPress;

namespace Vantrel::View {

class UIGameSetting : public engine::Behaviour {
    ENGINE_COMPONENT(UIGameSetting)
public:
    static constexpr const char* soundKey = "SoundKey";
    static constexpr const char* voiceKey = "VoiceKey";

    UIGameSetting() = default;
    // A copy (instantiation) finds its own children when it is created.
    UIGameSetting(const UIGameSetting& o) : engine::Behaviour(o), vOpenState(o.vOpenState), sOpenState(o.sOpenState) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A missing key is written as 1 and reads as on; otherwise only a stored 1 is on.
    static void SetSave(bool& saveState, const char* key);
    void SetVoiceEnable(bool show);
    void SetSoundEnable(bool show);
    void OnVoiceChange(int ie, bool isPress);
    void OnSoundChange(int ie, bool isPress);
    void OnChangeAccount(int ie, bool isPress);

    engine::Ref<ButtonOnPress> btnSoundEffect, btnVoice, btnChange;
    engine::Ref<engine::GameObject> objVoice[2], ojbSound[2];  // [0] "On", [1] "Off"
    bool vOpenState = true;
    bool sOpenState = true;
};

}  // namespace Vantrel::View

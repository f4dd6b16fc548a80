/*
 * Builds the settings window, which shows and hides on the events GameSettingCtrl broadcasts.
 * InitWidget finds the buttons and the On and Off pictures, wires the presses, then runs SetSave
 * for each switch so that store, pictures and game agree. A press flips its bool and hands it to
 * Save, which updates the picture, the store and the audio or game setting together.
 */
#include "shell/GameSettingWindow.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "engine/Settings.h"
#include "shell/GameSettingCtrl.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

GameSettingWindow::GameSettingWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameSettingUI;
    mResident = false;
}

void GameSettingWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GameSettingEnter, Callback<>(this, &GameSettingWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_GameSettingExit, Callback<>(this, &GameSettingWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &GameSettingWindow::Hide));
}

// Removes the same three pairs of event and method that Init adds; a pair left out here would stay
// registered with a pointer to this window.
void GameSettingWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GameSettingEnter, Callback<>(this, &GameSettingWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GameSettingExit, Callback<>(this, &GameSettingWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &GameSettingWindow::Hide));
}

void GameSettingWindow::InitWidget() {
    mSoundBtn = Child("SoundSwitch");
    mMusicBtn = Child("MusicSwitch");
    mEffectBtn = Child("EffectSwitch");
    mRangeBtn = Child("RangeSwitch");
    mCloseBtn = Child("CloseBtn");
    mExchangeBtn = Child("ExchangeBtn");
    // The order here must match the SystemSet values, since Save uses the enum value as the index
    // into mObjOn and mObjOff.
    const engine::Ref<engine::GameObject>* switches[] = {&mSoundBtn, &mMusicBtn, &mEffectBtn, &mRangeBtn};
    for (int i = 0; i < 4; ++i) {
        // A switch missing from the layout, or one without an On or Off child, leaves a null entry
        // that Save skips.
        engine::GameObject* sw = switches[i]->get();
        engine::Transform* on = sw ? sw->transform()->Find("On") : nullptr;
        engine::Transform* off = sw ? sw->transform()->Find("Off") : nullptr;
        mObjOn[i] = on ? on->gameObject() : nullptr;
        mObjOff[i] = off ? off->gameObject() : nullptr;
    }
    // Wires a button only if the object exists and carries a ButtonOnPress; otherwise that press
    // is left unconnected without a message.
    auto click = [this](const engine::Ref<engine::GameObject>& go, void (GameSettingWindow::*fn)(int, bool)) {
        if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr)
            b->AddListener(GuiBase::HandleOnPress(this, fn));
    };
    click(mCloseBtn, &GameSettingWindow::ClosePress);
    click(mSoundBtn, &GameSettingWindow::SoundPress);
    click(mMusicBtn, &GameSettingWindow::MusicPress);
    click(mEffectBtn, &GameSettingWindow::EffectPress);
    click(mRangeBtn, &GameSettingWindow::RangePress);
    click(mExchangeBtn, &GameSettingWindow::ExChangePress);
    // Every opening re-applies the four stored switches.
    SetSave(SoundOpenState, kSoundKey, SystemSet::SoundButton);
    SetSave(MusicOpenState, kVoiceKey, SystemSet::MusicButton);
    SetSave(EffectOpenState, kEffectKey, SystemSet::EffectButton);
    SetSave(RangeOpenState, kRangeKey, SystemSet::RangeButton);
}

// The state is passed by reference, so the loaded value lands in the window's own field. With no
// stored key and the field at its initial true, 1 is written and the switch comes up on.
void GameSettingWindow::SetSave(bool& saveState, const std::string& key, SystemSet systemSet) {
    // Only a stored 1 reads as on; any other value reads as off and is written back as 0.
    if (engine::Settings::HasKey(key)) saveState = engine::Settings::GetInt(key, 0) == 1;
    else engine::Settings::SetInt(key, saveState ? 1 : 0);
    Save(saveState, key, systemSet);
}

void GameSettingWindow::Save(bool& saveState, const std::string& key, SystemSet systemSet) {
    const auto i = static_cast<std::size_t>(systemSet);
    // Keeps a value without a pair of pictures from indexing past the four entries.
    if (i < 4) {
        if (mObjOn[i]) mObjOn[i]->SetActive(saveState);
        if (mObjOff[i]) mObjOff[i]->SetActive(!saveState);
    }
    engine::Settings::SetInt(key, saveState ? 1 : 0);
    switch (systemSet) {
        case SystemSet::SoundButton: AudioManager::Instance().EnableSound(saveState); break;
        case SystemSet::MusicButton: AudioManager::Instance().EnableVoice(saveState); break;
        case SystemSet::EffectButton: GameDefine::GameMethod::SetEffect(saveState); break;
        case SystemSet::RangeButton: GameDefine::GameMethod::SetRange(saveState); break;
        case SystemSet::CloseButton: break;
    }
}

// Flips on every call: both arguments are ignored, so the current field alone decides the new
// state. If it was true, the key gets 0 and EnableSound receives false.
void GameSettingWindow::SoundPress(int, bool) {
    SoundOpenState = !SoundOpenState;
    Save(SoundOpenState, kSoundKey, SystemSet::SoundButton);
}

void GameSettingWindow::MusicPress(int, bool) {
    MusicOpenState = !MusicOpenState;
    Save(MusicOpenState, kVoiceKey, SystemSet::MusicButton);
}

void GameSettingWindow::EffectPress(int, bool) {
    EffectOpenState = !EffectOpenState;
    Save(EffectOpenState, kEffectKey, SystemSet::EffectButton);
}

void GameSettingWindow::RangePress(int, bool) {
    RangeOpenState = !RangeOpenState;
    Save(RangeOpenState, kRangeKey, SystemSet::RangeButton);
}

void GameSettingWindow::ClosePress(int, bool) { Ctrl::GameSettingCtrl::Instance().Exit(); }

void GameSettingWindow::ExChangePress(int, bool) { Ctrl::ExtraBonusCtrl::Instance().Enter(); }

}  // namespace Vantrel::View

#pragma once
// The lobby's settings: four switches (sound effects, music, effect detail, the hero's
// range circle), each kept in the settings store as 1 (on) or 0 (off) and applied at once,
// and the button to the gift-code window.
#include <string>

#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "ui/SystemSet.h"

namespace Vantrel::View {

class GameSettingWindow : public BaseWindow {
public:
    static constexpr const char* kSoundKey = View::kSoundKey;
    static constexpr const char* kVoiceKey = View::kVoiceKey;
    static constexpr const char* kEffectKey = View::kEffectKey;
    static constexpr const char* kRangeKey = View::kRangeKey;

    GameSettingWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override {}
    void OnDisable() override {}

    // Loads one switch from the store (a missing one keeps its state and is written) and applies it.
    void SetSave(bool& saveState, const std::string& key, SystemSet systemSet);
    // Shows, stores and applies one switch.
    void Save(bool& saveState, const std::string& key, SystemSet systemSet);

    void SoundPress(int ie, bool pressed);
    void MusicPress(int ie, bool pressed);
    void EffectPress(int ie, bool pressed);
    void RangePress(int ie, bool pressed);
    void ClosePress(int ie, bool pressed);
    void ExChangePress(int ie, bool pressed);

    engine::Ref<engine::GameObject> mCloseBtn, mSoundBtn, mMusicBtn, mEffectBtn, mRangeBtn, mExchangeBtn;
    engine::Ref<engine::GameObject> mObjOn[4], mObjOff[4];
    // The states outlive the layout; the store stays the source of truth, reloaded at each opening.
    bool SoundOpenState = true;
    bool MusicOpenState = true;
    bool EffectOpenState = true;
    bool RangeOpenState = true;
};

}  // namespace Vantrel::View

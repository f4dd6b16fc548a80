#pragma once
// The sound and display switches that the lobby's settings and the battle's settings page
// share: which switch, and the key each is kept under in the settings store (1 on, 0 off).
namespace Vantrel::View {

enum class SystemSet { SoundButton = 0, MusicButton = 1, EffectButton = 2, RangeButton = 3, CloseButton = 4 };

inline constexpr const char* kSoundKey = "SoundKey";
inline constexpr const char* kVoiceKey = "VoiceKey";
inline constexpr const char* kEffectKey = "EffectButton";
inline constexpr const char* kRangeKey = "RangeButton";

}  // namespace Vantrel::View

#pragma once
// Paths of the sound clips played outside positional battle sound, relative to the
// resources and without extension. A value ending in "/" is a folder to which a clip
// name is appended.

namespace GameDefine {

class AudioDefine {
public:
    static constexpr const char* PATH_UIBGSOUND = "Audio/EnvironAudio/mus_fb_login_lp";  // lobby and loading music
    static constexpr const char* PATH_GETMONEY = "Audio/UIAudio/Tjinbi";
    static constexpr const char* PATH_UnloadRune = "Audio/UIAudio/Dfasong";
    static constexpr const char* PATH_ENTERALTAR_SOUND = "Audio/UIAudio/Tjitanjianzao";
    static constexpr const char* PATH_LEVELUP_SOUND = "Audio/UIAudio/Tshengji";
    static constexpr const char* PATH_REBORN_SOUND = "Audio/UIAudio/Tfuhui";
    static constexpr const char* PATH_CLICKSHOP_SOUND = "Audio/HeroSelect/vo_merchant";
    static constexpr const char* ITEMCOMBINESOUNDEFFECT = "Audio/UIAudio/Thecheng";
    static constexpr const char* PATH_HERO_KILLSOUND = "Audio/AudioKill/";  // battle-result voices
    static constexpr const char* PATH_HERO_DEADSOUND = "Audio/sounddead/";
    static constexpr const char* PATH_HERO_SELECT_COUNTDOWN = "Audio/UIAudio/daojishi";
    static constexpr const char* PATH_JUNGLE_MONSTER_BE_ATK_SOUND = "Audio/HeroSelect/";  // neutral monsters' voices
    static constexpr const char* PATH_HERO_WALKSOUND = "Audio/soundwalk/";
    // End-of-battle sounds; a lost and a won battle play the same clip.
    static constexpr const char* PATH_GAME_OVER_FAILE = "Audio/EnvironAudio/GameOverVictory";
    static constexpr const char* PATH_GAME_OVER_VICTORY = "Audio/EnvironAudio/GameOverVictory";

    // The music clip of a map id (1000 to 1003); any other id has none (empty text).
    static constexpr const char* GetMapBgAudio(int type) {
        switch (type) {
            case 1000: return "Audio/EnvironAudio/mus_fb_PVP002_lp_intermediatebattlefield";  // first tutorial map
            case 1001: return "Audio/EnvironAudio/mus_fb_PVP004_lp_primarybattlefield";       // easy map
            case 1002: return "Audio/EnvironAudio/mus_fb_PVP002_lp_intermediatebattlefield";  // middle map
            case 1003: return "Audio/EnvironAudio/mus_fb_PVP001_lp_seniorbattlefield";        // high map
            default: return "";
        }
    }
};

}  // namespace GameDefine

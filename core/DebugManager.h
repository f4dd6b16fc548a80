#pragma once
// The debug overlay: an immediate-mode window with the on-screen error list (where phone
// builds send their log lines) and, optionally, the live effects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class DebugManager : public engine::Behaviour {
    ENGINE_COMPONENT(DebugManager)
public:
    static inline bool DebugInfo = false;
    static inline int DebugCount = 0;
    static inline std::vector<std::string> errorInfoList;

    bool DebugEffect = false;  // a scene value
    engine::Rect effectInfoWindowRect{80, 20, 800, 2000};
    engine::Rect errorInfoWindowRect{80, 20, 800, 2000};
    engine::Vector2 effectPos;
    engine::Vector2 errorInfoPos;

    // Toggles the error window; switching it on counts, clears the list and writes the count.
    static void Switch();
    static void Log(const std::string& str);

    // What the effect window shows: the count of registered effects and a line for each
    // live one. The effect manager sits above this layer and fills it in; unset, it is empty.
    struct EffectReport {
        std::size_t count = 0;
        std::vector<std::string> lines;
    };
    static inline EffectReport (*reportEffects)() = nullptr;

    void OnGUI() override;

private:
    void DrawEffectWindow(int id);
    void DrawErrorWindow(int id);
};

// The frame counter shown in the corner.
class ShowFPS : public engine::Behaviour {
    ENGINE_COMPONENT(ShowFPS)
public:
    static inline ShowFPS* Instance = nullptr;

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    float sSPing = 0;
    float cSPing = 0;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance == this) Instance = nullptr;
    }
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    // A number on the overlay and its text, formatted again only when the number changes.
    struct ShownNumber {
        const char* Text(const char* format, float v);
        std::uint32_t bits = 0;
        bool formatted = false;
        char text[64] = {};
    };
    ShownNumber fpsText_, sPingText_, cPingText_;
};

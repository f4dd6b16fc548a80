#include "core/DebugManager.h"

#include <cstdio>
#include <cstring>

#include "engine/Application.h"
#include "engine/Gui.h"
#include "engine/Text.h"
#include "engine/Time.h"

void DebugManager::Switch() {
    DebugInfo = !DebugInfo;
    if (DebugInfo) {
        ++DebugCount;
        errorInfoList.clear();
        errorInfoList.push_back(std::to_string(DebugCount));
    }
}

void DebugManager::Log(const std::string& str) { errorInfoList.push_back(str); }

void DebugManager::OnGUI() {
    engine::Gui::Space(40);
    bool pressed = engine::Gui::Button(engine::Rect(0, 40, 100, 30), "ShowError");
    if (pressed) {
        DebugInfo = !DebugInfo;
    } else if (engine::Gui::Button(engine::Rect(110, 40, 100, 30), "Clear")) {
        errorInfoList.clear();
    }
    if (DebugEffect) {
        effectInfoWindowRect = engine::Gui::Window(
            0, effectInfoWindowRect, [this](int id) { DrawEffectWindow(id); }, "Debug Effect Window");
    }
    if (DebugInfo) {
        errorInfoWindowRect = engine::Gui::Window(
            1, errorInfoWindowRect, [this](int id) { DrawErrorWindow(id); }, "Debug Error Window");
    }
}

void DebugManager::DrawEffectWindow(int) {
    effectPos = engine::Gui::BeginScrollView(effectPos, 800, 600, true);
    const EffectReport report = reportEffects ? reportEffects() : EffectReport{};
    engine::Gui::LayoutLabel("alive effect num:" + std::to_string(report.count), 800);
    for (const std::string& line : report.lines) engine::Gui::LayoutLabel(line, 800);
    engine::Gui::EndScrollView();
}

void DebugManager::DrawErrorWindow(int) {
    errorInfoPos = engine::Gui::BeginScrollView(errorInfoPos, 800, 600, true);
    engine::Gui::Space(30);
    for (const std::string& line : errorInfoList) engine::Gui::LayoutLabel(line, 800);
    engine::Gui::EndScrollView();
}

void ShowFPS::Start() {
    engine::Application::setTargetFrameRate(300);
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    float now = engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

const char* ShowFPS::ShownNumber::Text(const char* format, float v) {
    // Compared bit for bit: 0 and -0 print differently.
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    if (!formatted || b != bits) {
        std::snprintf(text, sizeof text, format, static_cast<double>(v));
        bits = b;
        formatted = true;
    }
    return text;
}

void ShowFPS::OnGUI() {
    static const engine::GuiStyle style{10, engine::Color::FromBytes(0, 255, 0, 255)};
    engine::Gui::Label(engine::Rect(0, 0, 200, 200), fpsText_.Text("FPS:%.2f", f_Fps), &style);
    engine::Gui::Label(engine::Rect(0, 10, 200, 200), sPingText_.Text("sSPing:%.2f", sSPing), &style);
    engine::Gui::Label(engine::Rect(0, 20, 200, 200), cPingText_.Text("cSPing:%.2f", cSPing), &style);
}

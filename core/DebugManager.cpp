#include "core/DebugManager.h"

#include <cstdio>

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

void ShowFPS::OnGUI() {
    static const engine::GuiStyle style{10, engine::Color::FromBytes(0, 255, 0, 255)};
    char buf[64];
    std::snprintf(buf, sizeof buf, "FPS:%.2f", static_cast<double>(f_Fps));
    engine::Gui::Label(engine::Rect(0, 0, 200, 200), buf, &style);
    std::snprintf(buf, sizeof buf, "sSPing:%.2f", static_cast<double>(sSPing));
    engine::Gui::Label(engine::Rect(0, 10, 200, 200), buf, &style);
    std::snprintf(buf, sizeof buf, "cSPing:%.2f", static_cast<double>(cSPing));
    engine::Gui::Label(engine::Rect(0, 20, 200, 200), buf, &style);
}

#pragma once
// The pop-ups of combat power gained by the local hero: five pre-made pop-ups that rise and
// fade at a fixed HUD spot with the money sound; a gain that finds all five busy is dropped.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Sprite;
class TweenAlpha;
}  // namespace engine::ui

class CPAddUI : public engine::Behaviour {
    ENGINE_COMPONENT(CPAddUI)
public:
    CPAddUI() = default;
    CPAddUI(const CPAddUI& o) : engine::Behaviour(o), m_addy(o.m_addy) {}

    void Awake() override;

    void Init();
    void SetCPAdd_Count(const std::string& count, engine::GameObject* temp);
    void FinishMove();
    void Reset();
    // The digits shown, in order ("123").
    std::string shownDigits() const;

    std::vector<engine::Ref<engine::ui::Sprite>> m_listsprite;
    float m_addy = 50;
    engine::Ref<engine::ui::TweenAlpha> itwee;
    engine::Ref<engine::GameObject> tempCp;
    bool busy = false;

private:
    bool hooked_ = false;
};

class CPChanggeManager : public engine::Behaviour {
    ENGINE_COMPONENT(CPChanggeManager)
public:
    static constexpr const char* cp_path = "Guis/Play/CPAddItem";

    CPChanggeManager() = default;
    CPChanggeManager(const CPChanggeManager& o) : engine::Behaviour(o), index(o.index) {}

    static inline engine::Ref<CPChanggeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows a rising `count` with the money sound; 0 shows nothing.
    void CreateCPAdd(int count);
    // Hides and resets every pop-up.
    void ClearList();
    int showing() const;

    int index = 5;
    std::vector<engine::Ref<CPAddUI>> CpAddList;
};

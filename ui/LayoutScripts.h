#pragma once
// Small scripts that layouts and scenes carry: the screen-size stretch, the caption tip
// that ends itself, a timed activation switch, a shader fade, and markers without
// behaviour of their own.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/ObjectRef.h"

namespace engine::ui {
class Label;
}

namespace Vantrel::View {

// Stretches an object, and its box collider, to the screen size.
class UIFunc_Strech : public engine::Behaviour {
    ENGINE_COMPONENT(UIFunc_Strech)
public:
    UIFunc_Strech() = default;
    UIFunc_Strech(const UIFunc_Strech&) = default;

    ObjectRef m_pcStrechBaseObj;
    float m_fStrechRate = 1;  // kept for the layouts; no code uses it

    void Start() override { Strech(); }
    void OnEnable() override { Strech(); }
    void Strech();
};

// A caption tip: shows its text for a time, then leaves its parent and destroys itself.
class UIMessageTip : public engine::Behaviour {
    ENGINE_COMPONENT(UIMessageTip)
public:
    UIMessageTip() = default;
    UIMessageTip(const UIMessageTip& o) : engine::Behaviour(o), restTime(o.restTime) {}

    void SetCapionInfo(const std::string& showInfo, float time);
    void Update() override;

    engine::Ref<engine::ui::Label> DescriptionLabel;
    float restTime = 0;
};

// Sets its object's active flag to `active` every `time` seconds.
class SetActiveScript : public engine::Behaviour {
    ENGINE_COMPONENT(SetActiveScript)
public:
    SetActiveScript() = default;
    SetActiveScript(const SetActiveScript&) = default;

    bool active = false;
    float time = 1;
    float currentTime = 0;

    void Update() override;
};

// Fades the renderer's shader value "_AllPower" in, holds it and fades it out.
class NewBehaviourScript : public engine::Behaviour {
    ENGINE_COMPONENT(NewBehaviourScript)
public:
    static constexpr const char* kProperty = "_AllPower";

    NewBehaviourScript() = default;
    NewBehaviourScript(const NewBehaviourScript&) = default;

    float str = 1;
    float fadeIn = 1;
    float stay = 1;
    float fadeOut = 1;
    float timeGoes = 0;
    float currStr = 0;

    void Start() override;
    void Update() override;

private:
    void Apply();
};

class MouseMove : public engine::Behaviour {
    ENGINE_COMPONENT(MouseMove)
};

class SL_DestroyByTime : public engine::Behaviour {
    ENGINE_COMPONENT(SL_DestroyByTime)
};

class GameBuildings : public engine::Behaviour {
    ENGINE_COMPONENT(GameBuildings)
};

// The map's size, as the scene gives it.
class MapObjDataManager : public engine::Behaviour {
    ENGINE_COMPONENT(MapObjDataManager)
public:
    MapObjDataManager() = default;
    MapObjDataManager(const MapObjDataManager&) = default;

    int MapName = 0;
    int MapWidth = 400;
    int MapHeight = 400;
};

}  // namespace Vantrel::View

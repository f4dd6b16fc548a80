#pragma once
// The minimap's marks: one icon per unit, and the short-lived warning marks of attacked
// tutorial units. They live on the icon layouts and come from (and go back to) the
// instance pool.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Sprite;
}

class UIMiniMapElement : public engine::Behaviour {
    ENGINE_COMPONENT(UIMiniMapElement)
public:
    UIMiniMapElement() = default;
    UIMiniMapElement(const UIMiniMapElement&) = default;

    // Takes the unit it stands for and its place on the map ground.
    virtual void CreateMiniMapElement(std::uint64_t guid, float x, float y, float z);
    void Awake() override;

    std::uint64_t mapTarget = 0;
    engine::Ref<engine::Transform> gameMapPitch;
    std::string resPath;
};

// An icon of a hero, soldier or altar soldier: it follows its unit on every change of the
// map's marks and keeps the look it was made with.
class UIMiniMapPlayerElement : public UIMiniMapElement {
    ENGINE_COMPONENT(UIMiniMapPlayerElement)
public:
    UIMiniMapPlayerElement() = default;
    // A copy is not subscribed, whatever its source was.
    UIMiniMapPlayerElement(const UIMiniMapPlayerElement& o)
        : UIMiniMapElement(o), smallIconName(o.smallIconName), orignalSize(o.orignalSize) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeMapState();

    engine::Ref<engine::ui::Sprite> spriteSmallIcon;
    std::string smallIconName;
    engine::Vector2 orignalSize;
    engine::Ref<engine::ui::Sprite> headBg;

private:
    bool listening_ = false;
};

// A warning mark: it asks to be removed once 3 s of game time have passed.
class UIMiniMapInterfaceWarning : public UIMiniMapElement {
    ENGINE_COMPONENT(UIMiniMapInterfaceWarning)
public:
    UIMiniMapInterfaceWarning() = default;
    UIMiniMapInterfaceWarning(const UIMiniMapInterfaceWarning&) = default;

    void CreateMiniMapElement(std::uint64_t guid, float x, float y, float z) override;
    void Update() override;

    bool startShow = false;
    float startShowTime = 0;
    float showTimeLimit = 3;
};

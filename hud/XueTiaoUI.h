#pragma once
// The life plate floating over a battle unit's model: its health, and by kind the mana,
// level, name and damage trail of a hero, the absorb cost of a monster or soldier, the time
// left of a building with a limited life. A plate follows its unit every frame by
// projecting the unit's position through the main camera into the UI camera's space;
// hidden, it waits off screen without following. Plates come from the instance pool.
#include <memory>
#include <string>

#include "battle/LifePlate.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Ientity;
}

class XueTiaoUI : public LifePlate {
    ENGINE_COMPONENT(XueTiaoUI)
public:
    static constexpr int CanControl = 1;
    // Where a hidden plate waits.
    static constexpr float kParked = 5000;

    XueTiaoUI() = default;
    XueTiaoUI(const XueTiaoUI& o) : LifePlate(o) {}

    void Awake() override;
    void Update() override;

    // false: moves the plate off screen and stops the following; true: resumes the
    // following, which places the plate over its owner on the next frame. The plate object
    // stays active either way.
    void SetVisible(bool val) override;
    // HP fill = owner's Hp / HpMax.
    void UpdateHP() override;
    // Places the plate over `target`, `xueTiaoHeight` above it, at a constant size on screen.
    void UpdatePosition(engine::Transform* target);

    // ---- virtual operations, in slot order ----
    virtual void Init(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    void XueTiaoDmgShow(float currentHp, float dmg, float maxHp) override;
    virtual void ResetXueTiaoValue();
    void SetXueTiaoInfo() override { UpdateHP(); }
    void IsXueTiaoCpVib(bool isVis) override;
    virtual float GetXueTiaoHeight();

    std::shared_ptr<Vantrel::GameEntity::Ientity> owner() const { return xueTiaoOwner.lock(); }
    float hpFill() const;
    bool costShown() const;

    std::weak_ptr<Vantrel::GameEntity::Ientity> xueTiaoOwner;
    engine::Ref<engine::ui::Sprite> hpSprite;
    engine::Ref<engine::Camera> _ui2dCamera;
    engine::Ref<engine::Camera> _mainCamera;
    float xueTiaoHeight = 0;
    engine::Ref<engine::ui::Label> labelCost;
    engine::Ref<engine::ui::Label> uiDebugInfo;

protected:
    // Looks up the kind's children (the HP fill path differs by kind).
    virtual const char* HpPath() const { return "Control_Hp/Foreground"; }
    // The absorb cost of the owner's NPC row, doubled for an enemy soldier; -1 when the
    // owner cannot be absorbed.
    int AbsorbCost(bool forLockedEnemy) const;
    void ReportHp();
    int reportedHp_ = -1;
    const Vantrel::GameEntity::Ientity* ownerRaw_ = nullptr;  // the owner while xueTiaoOwner holds
};

// A hero's plate (also the tutorial's fake heroes).
class XueTiaoPlayer : public XueTiaoUI {
    ENGINE_COMPONENT(XueTiaoPlayer)
public:
    XueTiaoPlayer() = default;
    XueTiaoPlayer(const XueTiaoPlayer& o) : XueTiaoUI(o) {}

    void Awake() override;
    void OnDisable() override;

    void XueTiaoDmgShow(float currentHp, float dmg, float maxHp) override;
    void ResetXueTiaoValue() override;
    void SetXueTiaoInfo() override;
    float GetXueTiaoHeight() override;

    void SetMp(float mp);
    void UpdateMp() override;
    void UpdateLevel();
    void ShowGuideXueTiaoInfo();
    engine::Routine SlowDown();

    float mpFill() const;
    float trailFill() const;
    int trailWidth() const;

    engine::Ref<engine::ui::Sprite> hideSprite;
    engine::Ref<engine::ui::Sprite> mpSprite;
    engine::Ref<engine::ui::Label> labelName;
    engine::Ref<engine::ui::Label> labelLevel;
    engine::Ref<engine::Transform> hideSlider;
};

// A neutral monster's plate.
class XueTiaoMonster : public XueTiaoUI {
    ENGINE_COMPONENT(XueTiaoMonster)
public:
    XueTiaoMonster() = default;
    XueTiaoMonster(const XueTiaoMonster& o) : XueTiaoUI(o) {}

    void Awake() override;
    void ResetXueTiaoValue() override;
    void SetXueTiaoInfo() override;
    void IsXueTiaoCpVib(bool isVis) override { XueTiaoUI::IsXueTiaoCpVib(isVis); }

protected:
    const char* HpPath() const override { return "Control - Hp/Foreground"; }
};

// A soldier's or altar soldier's plate.
class XueTiaoSoldier : public XueTiaoUI {
    ENGINE_COMPONENT(XueTiaoSoldier)
public:
    XueTiaoSoldier() = default;
    XueTiaoSoldier(const XueTiaoSoldier& o) : XueTiaoUI(o) {}

    void Awake() override;
    void ResetXueTiaoValue() override;
    void SetXueTiaoInfo() override;
    void IsXueTiaoCpVib(bool isVis) override { XueTiaoUI::IsXueTiaoCpVib(isVis); }
};

// A tower's, base's or summon's plate; with a "Time" slider it counts the unit's limited
// life down.
class XueTiaoBuilding : public XueTiaoUI {
    ENGINE_COMPONENT(XueTiaoBuilding)
public:
    XueTiaoBuilding() = default;
    XueTiaoBuilding(const XueTiaoBuilding& o) : XueTiaoUI(o) {}

    void Awake() override;
    void Update() override;

    engine::Ref<engine::ui::ProgressBar> TimeSlider;
};

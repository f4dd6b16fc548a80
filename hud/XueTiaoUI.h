#pragma once
// The life plate (blood bar) component carried by every plate layout: the owner's HP fill,
// the damage tail, the cost label of absorbable units, and the visibility switch that the
// entity code and the instance pool use.
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Vantrel::GameEntity {
class Ientity;
}

class XueTiaoUI : public engine::Behaviour {
    ENGINE_COMPONENT(XueTiaoUI)
public:
    // The plate follows its owner every frame.
    bool mNeedUpdate = true;
    // The layout path the plate was taken from (its pool key).
    std::string mResName;
    std::weak_ptr<Vantrel::GameEntity::Ientity> xueTiaoOwner;
    // The owner's HP fill (0..1), as last refreshed.
    float hpFill = 0;
    // Whether the cost label shows.
    bool cpLabelShown = false;

    // false: moves the plate off screen (local position 5000, 0, 0) and stops the following;
    // true: resumes the following, which places the plate over its owner again. The plate
    // object stays active either way.
    void SetVisible(bool val);
    // HP fill = owner's Hp / HpMax.
    void UpdateHP();

    virtual void Init(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    virtual void XueTiaoDmgShow(float currentHp, float dmg, float maxHp);
    virtual void SetXueTiaoInfo() { UpdateHP(); }
    virtual void IsXueTiaoCpVib(bool isVis) { cpLabelShown = isVis; }
};

// A hero's plate.
class XueTiaoPlayer : public XueTiaoUI {
    ENGINE_COMPONENT(XueTiaoPlayer)
public:
    float mpFill = 0;
    int levelShown = 0;
    void UpdateMp();
    void UpdateLevel();
    void SetXueTiaoInfo() override;
};

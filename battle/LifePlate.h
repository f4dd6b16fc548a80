#pragma once
// What the battle world asks of the life plate over a unit: to show or hide it, to follow
// the unit's health, mana and damage, and to mark it as the target of an absorb. The plates
// themselves are drawn by the battle HUD, which derives its plate kinds from this face.
#include <string>

#include "engine/Component.h"

class LifePlate : public engine::Behaviour {
public:
    LifePlate() = default;
    // A copy made by instantiation starts without a pool key and following, as a new plate.
    LifePlate(const LifePlate& o) : engine::Behaviour(o) {}

    // false: the plate waits off screen; true: it follows its owner again.
    virtual void SetVisible(bool val) = 0;
    // The health fill from the owner's Hp / HpMax.
    virtual void UpdateHP() = 0;
    // The mana fill, on the plates that show one.
    virtual void UpdateMp() {}
    // The trail of a hit of `dmg` that left `currentHp` of `maxHp`.
    virtual void XueTiaoDmgShow(float currentHp, float dmg, float maxHp) = 0;
    // Shows or hides the absorb cost of the owner.
    virtual void IsXueTiaoCpVib(bool isVis) = 0;
    // Fills the plate from its owner (health, and by kind mana, level, name or cost).
    virtual void SetXueTiaoInfo() = 0;

    // The layout path the plate was taken from (its pool key).
    std::string mResName;
    bool mNeedUpdate = true;
};

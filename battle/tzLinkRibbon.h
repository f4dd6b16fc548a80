#pragma once
// A strip stretched from its own position to a target, drawn once linked. Its normal is
// its own (World_Type) or turned toward the camera (Billboard_Type); the vertices are
// relative to the source's position.
#include "battle/tzRibbonTrail.h"

class tzLinkRibbon : public tzRibbonTrail {
    ENGINE_COMPONENT(tzLinkRibbon)
public:
    tzLinkRibbon() = default;
    tzLinkRibbon(const tzLinkRibbon&) = default;

    engine::Ref<engine::Transform> target;
    bool bLink = false;
    engine::Ref<engine::Transform> mCamerTrans;

    void ReCreate() override;
    void UpdateRibbon(float dt) override;

    // Stretches the strip to `targetObj` (nothing for none); linked when the two are apart.
    void Link(engine::Transform* targetObj);
    // The transform of the object named "Main Camera", looked up while not yet found.
    engine::Transform* GetCameraTrans();
};

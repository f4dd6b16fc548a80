#pragma once
// A strip that grows from a source point along a direction up to a maximum length and
// shrinks back: the chains and tongues that shoot out of a caster (the flying effect of
// emit type 8). Pair j lies min(segLength x j, current length) behind the tip, so pairs
// beyond the current length fold onto the source point; the child "BindObj" rides on the
// tip. At length 0 the ribbon resets itself and its object is deactivated.
#include "battle/tzRibbonTrail.h"

class tzDragRibbon : public tzRibbonTrail {
    ENGINE_COMPONENT(tzDragRibbon)
public:
    tzDragRibbon() = default;
    tzDragRibbon(const tzDragRibbon&) = default;

    float mSpeed1 = 2;
    float mSpeed2 = 2;
    float mMaxLength = 10;
    bool mEnable = false;
    bool mForceBack = false;
    engine::Vector3 mDir{0, 0, 1};
    float mCurLength = 0;
    bool mIsAdvance = true;
    engine::Ref<engine::Transform> mSourceTM;
    engine::Ref<engine::Transform> mBindTM;

    void ReCreate() override;
    void UpdateRibbon(float dt) override;

    // Starts growing from `sourceObj` (nothing for none).
    void Link(engine::Transform* sourceObj);
    // Pulls the ribbon back early.
    void ForeceBack();

private:
    // Where the source was last seen: a source that goes away mid-flight pulls the ribbon
    // back to that point.
    engine::Vector3 lastSource_;
};

#pragma once
// A strip that grows from a source point along a direction up to a maximum length and
// shrinks back (chains and tongues of the flying effect of emit type 8). The strip's vertices
// are kept as data: pair j lies min(segLength x j, current length) behind the tip.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class tzDragRibbon : public engine::Behaviour {
    ENGINE_COMPONENT(tzDragRibbon)
public:
    // The most elements a ribbon keeps; a larger count read from a prefab is cut to it.
    static constexpr int kMaxElements = 4096;
    int maxElement = 10;
    float segWidth = 2;
    float segLength = 1;
    engine::Vector3 mNormal{0, 1, 0};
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
    bool bCreated = false;
    std::vector<engine::Vector3> elemPosPool;

    void Start() override;
    void Update() override;
    void ReCreate();
    // Starts growing from `sourceObj`.
    void Link(engine::Transform* sourceObj);
    // Pulls the ribbon back early.
    void ForeceBack();
    void UpdateRibbon(float dt);
};

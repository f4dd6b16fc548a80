/*
 * Switches a static effect's children with the visibility of its box, tested at intervals. Unlike
 * the building and model scripts, it leaves the collider itself enabled.
 */
#include "battle/OptimizeStaticEffect.h"

#include "battle/SmoothFollow.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

void OptimizeStaticEffect::Start() {
    collider = GetComponent<engine::BoxCollider>();
    if (!collider) {
        engine::Log::Error("Optimize static effect should have collider!");
        return;
    }
    for (engine::Transform* child : transform()->children()) childObjs.emplace_back(child->gameObject());
}

void OptimizeStaticEffect::Update() {
    if (!collider) return;
    mTotalTime += engine::Time::deltaTime();
    if (mTotalTime <= 0.1f) return;
    mTotalTime = 0;
    SmoothFollow* follow = Culler(&SmoothFollow::useOptimizeStaticEffect);
    auto* box = dynamic_cast<engine::BoxCollider*>(collider.get());
    if (!follow || !box) return;
    // The extents are half the collider's size, with no margin added: a size of 4 gives 2 each
    // way.
    bounds = engine::Bounds{collider->bounds().center, box->size() * 0.5f};
    if (!Changed(*follow, bounds)) return;
    SetChildrenActive(mVisible);
}

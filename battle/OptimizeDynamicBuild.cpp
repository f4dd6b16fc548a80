/*
 * Hides a building's parts while it is out of view: Start collects the children to switch, and
 * Update tests a box grown by 5 and acts on a change.
 */
#include "battle/OptimizeDynamicBuild.h"

#include "battle/SmoothFollow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

void OptimizeDynamicBuild::Start() {
    collider = GetComponent<engine::Collider>();
    if (!collider) {
        engine::Log::Error("Optimize dynamic building should have collider!");
        return;
    }
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        const std::string& n = go->name();
        if (go->CompareTag("posui") || n == "hitpoint" || n == "buffpoint" || n == "point") continue;
        childObjs.emplace_back(go);
    }
}

void OptimizeDynamicBuild::Update() {
    if (!collider) return;
    mTotalTime += engine::Time::deltaTime();
    // Frames add up until they pass the limit: at 0.04 s each, the third reaches 0.12 and runs the
    // test.
    if (mTotalTime <= 0.1f) return;
    mTotalTime = 0;
    SmoothFollow* follow = Culler(&SmoothFollow::useOptimizeDynamicBuild);
    if (!follow || !collider) return;
    bounds = Grown(5);
    if (!Changed(*follow, bounds)) return;
    collider->setEnabled(mVisible);
    SetChildrenActive(mVisible);
}

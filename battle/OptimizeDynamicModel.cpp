/*
 * Switches a model's parts, animation and life plate with its visibility. Start gathers the
 * references, and Update tests a box grown by 2 and acts only when the answer changes.
 */
#include "battle/OptimizeDynamicModel.h"

#include "battle/Entity.h"
#include "battle/SmoothFollow.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void OptimizeDynamicModel::Start() {
    // A model that lacks a part the script switches is left alone (one line says which).
    auto* c = GetComponent<engine::Collider>();
    if (!c) {
        engine::Log::Error("Optimize dynamic model should have collider!");
        return;
    }
    auto* anim = GetComponent<engine::Animation>();
    if (!anim) {
        engine::Log::Error(gameObject()->name() + " Optimize dynamic model should have animation!");
        return;
    }
    auto* body = GetComponent<Entity>();
    if (!body) {
        engine::Log::Error(gameObject()->name() + " Optimize dynamic model should have entity!");
        return;
    }
    // Set only after all three parts were found, because Update takes a non-null collider as its
    // go-ahead; set earlier, a model without an animation would be switched too.
    collider = c;
    animation = anim;
    entity = body;
    for (engine::Transform* child : transform()->children()) childObjs.emplace_back(child->gameObject());
}

void OptimizeDynamicModel::Update() {
    if (!collider) return;
    SmoothFollow* follow = Culler(&SmoothFollow::useOptimizeDynamicModel);
    if (!follow) return;
    bounds = Grown(2);
    if (!Changed(*follow, bounds)) return;
    collider->setEnabled(mVisible);
    if (engine::Animation* anim = animation.get()) anim->setEnabled(mVisible);
    SetChildrenActive(mVisible);
    // The plate is reached through the entity's record, not through childObjs, so it needs its own
    // switch.
    if (Entity* body = entity.get())
        if (body->SyncEntity)
            if (engine::GameObject* plate = body->SyncEntity->xueTiaoObj.get()) plate->SetActive(mVisible);
}

/*
 * Spawns the soul effect between two objects and moves it each frame so that it reaches the target
 * as its countdown runs out. The factory sets the ends and the countdown, and Update then flies
 * the soul and destroys it.
 */
#include "battle/AbsorbEffect.h"

#include "battle/Iplayer.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

AbsorbEffect* AbsorbEffect::createAbsorbEffect(const std::shared_ptr<Vantrel::GameEntity::Iplayer>& owner,
                                               engine::GameObject* start, engine::GameObject* end) {
    auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(
        res, Vantrel::Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit->AssetAs<engine::PrefabAsset>();
    if (!prefab || !prefab->root) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab->root.get());
    AbsorbEffect* soul = go->GetComponent<AbsorbEffect>();
    if (soul) {
        soul->objStart = start;
        soul->objEnd = end;
        if (start) go->transform()->setPosition(start->transform()->position());
        soul->effectOwner = owner;
        soul->timeCounter = totalTime;
    }
    if (owner) owner->AbsorbProgressEffect = go;
    return soul;
}

void AbsorbEffect::Update() {
    // An effect that lacks either end removes itself instead of flying.
    if (!objStart || !objEnd) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    engine::Transform* t = transform();
    const engine::Vector3 to = objEnd->transform()->position() - t->position();
    const float d = to.magnitude();
    const float c = timeCounter;
    const float dt = engine::Time::deltaTime();
    timeCounter -= dt;
    // The speed is worked out anew each frame, so a moving target is still met on time. With 6
    // units and 3 s left, a 0.5 s frame moves the soul 1 unit, leaving 5 units for 2.5 s.
    if (c > 0 && d > 0) t->setPosition(t->position() + to.normalized() * (d / c) * dt);
    if (timeCounter <= 0) engine::DestroyImmediate(gameObject());
}

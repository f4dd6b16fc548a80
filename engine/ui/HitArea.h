#pragma once
// Hit areas: what the UI camera can touch. Only objects that carry an enabled hit area
// receive touches. The box collider (engine/BoxCollider.h) is the hit area of widgets.
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class HitArea {
public:
    HitArea() = default;
    // A copy is a hit area of its own, registered when its object enables it.
    HitArea(const HitArea&) {}
    HitArea& operator=(const HitArea&) { return *this; }
    virtual ~HitArea() = default;
    virtual GameObject* hitObject() const = 0;
    // Where the ray meets the area: the distance along the ray and the world point.
    virtual bool Raycast(const Ray& ray, float& distance, Vector3& point) const = 0;

    // Every enabled hit area of an active object, in the order they were enabled.
    static const std::vector<HitArea*>& All();

protected:
    static void Register(HitArea* a);
    static void Unregister(HitArea* a);

private:
    int hitAreaSlot_ = -1;  // place in the list of enabled hit areas
};

}  // namespace engine::ui

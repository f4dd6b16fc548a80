#pragma once
// The box collider: a box of `size` around `center` in its object's local space.
//
// It serves both the world (ray casts, the mover, triggers: see Collider.h) and the UI
// toolkit, whose hit area it is. Until a centre or size is set explicitly it follows the
// widget on its object (the widget's rectangle, pivot included, with no depth), so a layout
// only needs to put a collider next to a widget. Without a widget the box is 1 x 1 x 1.
#include "engine/Collider.h"
#include "engine/ui/HitArea.h"

namespace engine {

class BoxCollider : public Collider, public ui::HitArea {
    ENGINE_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& o) : Collider(o), ui::HitArea(o), center_(o.center_), size_(o.size_), fitWidget_(o.fitWidget_) {}
    ~BoxCollider() override;

    Vector3 center() const;
    void setCenter(Vector3 c) {
        center_ = c;
        fitWidget_ = false;
    }
    Vector3 size() const;
    void setSize(Vector3 s) {
        size_ = s;
        fitWidget_ = false;
    }
    bool fitsWidget() const { return fitWidget_; }
    void setFitWidget(bool on) { fitWidget_ = on; }

    WorldShape worldShape() const override;

    // As a UI hit area the box is flat: a touch meets the plane of its face (local z at the
    // centre), which also works for objects squashed to zero depth.
    GameObject* hitObject() const override { return gameObject(); }
    bool Raycast(const Ray& ray, float& distance, Vector3& point) const override;
    using Collider::Raycast;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    bool fitWidget_ = true;
};

// Registers "BoxCollider" with its layout properties ("center", "size", "fitWidget",
// "isTrigger", "enabled"); the UI toolkit's registration and the engine's both call it.
void RegisterBoxColliderType();

}  // namespace engine

#pragma once
// Hit areas: what the UI camera can touch. Only objects that carry an enabled hit area
// receive touches.
//
// BoxCollider is the UI's box: `center` and `size` in its object's local space. Until a
// size is set explicitly it follows the widget on its object (its rectangle, pivot
// included), so a layout only needs to put a collider next to a widget.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class HitArea {
public:
    virtual ~HitArea() = default;
    virtual GameObject* hitObject() const = 0;
    // Where the ray meets the area: the distance along the ray and the world point.
    virtual bool Raycast(const Ray& ray, float& distance, Vector3& point) const = 0;

    // Every enabled hit area of an active object.
    static const std::vector<HitArea*>& All();

protected:
    static void Register(HitArea* a);
    static void Unregister(HitArea* a);
};

class BoxCollider : public Behaviour, public HitArea {
    ENGINE_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& o) : Behaviour(o), center_(o.center_), size_(o.size_), fitWidget_(o.fitWidget_) {}
    ~BoxCollider() override { Unregister(this); }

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
    // World-space box of the collider (axis-aligned around its corners).
    Bounds bounds() const;

    GameObject* hitObject() const override { return gameObject(); }
    bool Raycast(const Ray& ray, float& distance, Vector3& point) const override;

    void OnEnable() override { Register(this); }
    void OnDisable() override { Unregister(this); }

private:
    Vector3 center_;
    Vector3 size_{100, 100, 0};
    bool fitWidget_ = true;
};

}  // namespace engine::ui

/*
 * Keeps the parent links and sibling lists of the hierarchy and derives world values by walking up
 * the parents at each call, with nothing cached. SetParent is where links change: it goes through
 * RemoveChild and AddChild, which maintain each child's slot_, and then tells the Runtime if the
 * object's active state changed. Removal may leave null holes in children_, so code here either
 * closes them through children() or skips them.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // no cycles
    GameObject::TouchShape();
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    if (worldPositionStays) {
        // Read while the old parent is still linked, as these walk up through parent_.
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_) parent_->RemoveChild(this);
    bool wasActive = gameObject()->activeInHierarchy();
    parent_ = parent;
    if (parent_) parent_->AddChild(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A parent scale of 0 cannot be divided out, so the world scale is stored as it is.
        // Otherwise a world scale of 6 under a parent scale of 2 is stored as 3.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    GameObject* go = gameObject();
    if (!go->isAsset()) {
        // Moving under an inactive parent disables the subtree, under an active one enables it.
        bool nowActive = go->activeInHierarchy();
        // Runs last, once links and local values are final. Assets never get here.
        if (wasActive && !nowActive) Runtime::Get().DeactivateHierarchy(go);
        if (!wasActive && nowActive) Runtime::Get().ActivateHierarchy(go);
    }
}

void Transform::AddChild(Transform* child) {
    // A full list closes its holes rather than grow, when they are a quarter of it or more:
    // children coming and going keep one list, as large as the most children there were.
    if (holes_ > 0 && children_.size() == children_.capacity() && holes_ * 4 >= children_.size()) Compact();
    child->slot_ = static_cast<std::uint32_t>(children_.size());
    children_.push_back(child);
}

void Transform::RemoveChild(Transform* child) {
    const std::size_t at = child->slot_;
    // Trusts slot_ only if the list really holds this child there.
    if (at >= children_.size() || children_[at] != child) return;
    if (at + 1 == children_.size()) {
        children_.pop_back();
        // Holes left at the end go with it.
        while (!children_.empty() && !children_.back()) {
            // Keeps the last slot from ever being a hole: taking C out of [A, null, C] leaves [A]
            // and no holes.
            children_.pop_back();
            --holes_;
        }
        return;
    }
    children_[at] = nullptr;
    ++holes_;
    // In a list of 5 slots, the third hole outnumbers the 2 children left and triggers the
    // packing.
    if (holes_ > children_.size() - holes_) Compact();
}

// Packs the children to the front in place, keeping their order; n never passes the slot being
// read. Each slot_ is rewritten to match, and the capacity stays for later children.
void Transform::Compact() const {
    std::size_t n = 0;
    for (Transform* c : children_) {
        if (!c) continue;
        c->slot_ = static_cast<std::uint32_t>(n);
        children_[n++] = c;
    }
    children_.resize(n);
    holes_ = 0;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    const auto& kids = children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return kids[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    parent_->children();  // closes the holes, so that the place is the index
    return static_cast<int>(slot_);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    // Closes the holes first, so that slot_ is a true index for the erase and the renumbering loop
    // meets no null.
    parent_->children();
    auto& sib = parent_->children_;
    sib.erase(sib.begin() + slot_);
    // Clamped after the erase, so the size itself means the end: with 4 siblings, 1 << 30 becomes
    // 3.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    for (std::size_t i = 0; i < sib.size(); ++i) sib[i]->slot_ = static_cast<std::uint32_t>(i);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Goes down one name at a time, taking the first child that matches and never going back to try a
// later one of the same name. Empty parts are skipped, so "A//B" finds the same as "A/B".
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call changes the list being emptied.
    auto kids = children();
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Multiplies the scales axis by axis up to the root and leaves rotations out of it.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), p);
}

// Undoes TransformPoint in reverse order: position, rotation, then scale. An axis scaled to 0
// gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 local = rotation().Inverse() * (p - position());
    Vector3 s = lossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(local.x, s.x), div(local.y, s.y), div(local.z, s.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const { return Matrix4x4::TRS(position(), rotation(), lossyScale()); }

void Transform::Translate(Vector3 d, bool worldSpace) {
    setPosition(position() + (worldSpace ? d : rotation() * d));
}

void Transform::Rotate(Vector3 eulerDeg, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulerDeg);
    if (worldSpace)
        setRotation(r * rotation());
    else
        localRotation_ = localRotation_ * r;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 dir = worldPoint - position();
    // A point within about 0.000001 units gives no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace engine

#pragma once
// A reference from a UI component to a component on another object of the same layout,
// given in a layout file as a path relative to the component's own object:
// "Foreground" (a child), "Panel/Label1" (deeper), "" (the object itself), "../Label"
// (a sibling). It resolves on first use and again after its target is destroyed.
//
// A target set from code is kept as a handle; when the owning component is copied
// (instantiation), the copy re-targets the same relative path inside the new tree.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::ui {

// The object at `path` relative to `from` ("" is `from`, ".." its parent); null when missing.
Transform* ResolveRelative(Transform* from, std::string_view path);
// The path that leads from `from` to `to` ("", "A/B", "../C"); empty optional-like "" when
// `to` is `from`; "?" when they are in different trees.
std::string RelativePath(const Transform* from, const Transform* to);

template <typename T>
class ChildRef {
public:
    ChildRef() = default;
    ChildRef(const ChildRef& o) : path_(o.path_) {
        if (path_.empty() && o.target_ && o.base_) {
            std::string p = RelativePath(o.base_.get(), o.target_->transform());
            if (p != "?") path_ = p, hasPath_ = true;
        } else {
            hasPath_ = o.hasPath_;
        }
    }
    ChildRef& operator=(const ChildRef& o) {
        if (this != &o) {
            ChildRef copy(o);
            path_ = copy.path_;
            hasPath_ = copy.hasPath_;
            target_.reset();
            base_.reset();
        }
        return *this;
    }

    void SetPath(std::string_view p) {
        path_ = std::string(p);
        hasPath_ = true;
        target_.reset();
    }
    const std::string& path() const { return path_; }
    bool hasPath() const { return hasPath_; }

    void Set(T* target, Transform* owner) {
        target_ = Ref<T>(target);
        base_ = Ref<Transform>(owner);
        path_.clear();
        hasPath_ = false;
    }

    // The target, looked up from `owner` when needed.
    T* Get(Transform* owner) const {
        if (T* t = target_.get()) return t;
        if (!hasPath_ || !owner) return nullptr;
        Transform* at = ResolveRelative(owner, path_);
        T* found = at ? at->gameObject()->template GetComponent<T>() : nullptr;
        target_ = Ref<T>(found);
        base_ = Ref<Transform>(owner);
        return found;
    }

private:
    std::string path_;
    bool hasPath_ = false;
    mutable Ref<T> target_;
    mutable Ref<Transform> base_;
};

// For the registry: a property that sets a ChildRef's path.
template <typename C, typename T>
auto RefProp(ChildRef<T> C::*member) {
    return [member](C& c, std::string_view v) {
        (c.*member).SetPath(v);
        return true;
    };
}

}  // namespace engine::ui

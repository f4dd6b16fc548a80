#pragma once
// A reference from a panel holder to an object of its panel, given in a layout file as a
// path relative to the holder's own object ("GO_SHOP", "Frame/Label", "../Other"). Hidden
// objects resolve too. It looks the path up on first use and again after its target is
// destroyed; a copy (instantiation) keeps the path, so it finds the same object in the copy.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ChildRef.h"

namespace Vantrel::View {

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectRef& o) : path_(o.path_) {}
    ObjectRef& operator=(const ObjectRef& o) {
        if (this != &o) {
            path_ = o.path_;
            target_.reset();
        }
        return *this;
    }

    void SetPath(std::string_view p) {
        path_ = std::string(p);
        target_.reset();
    }
    const std::string& path() const { return path_; }
    // A target set from code (tests, tools); a later copy falls back to the path.
    void Set(engine::GameObject* go) { target_ = engine::Ref<engine::GameObject>(go); }

    // The object, or null when the path is empty or leads nowhere.
    engine::GameObject* Get(engine::Transform* owner) const {
        if (engine::GameObject* go = target_.get()) return go;
        if (path_.empty() || !owner) return nullptr;
        engine::Transform* at = engine::ui::ResolveRelative(owner, path_);
        engine::GameObject* found = at ? at->gameObject() : nullptr;
        target_ = engine::Ref<engine::GameObject>(found);
        return found;
    }

private:
    std::string path_;
    mutable engine::Ref<engine::GameObject> target_;
};

// For the registry: a property that sets an ObjectRef's path.
template <typename C>
auto ObjectRefProp(ObjectRef C::*member) {
    return [member](C& c, std::string_view v) {
        (c.*member).SetPath(v);
        return true;
    };
}

}  // namespace Vantrel::View

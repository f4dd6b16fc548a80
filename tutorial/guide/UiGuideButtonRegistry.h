#pragma once
// The registry of the buttons that the guide's forced-click steps may lift above the guide
// mask. Windows register their guide buttons each time they build their widgets, so the
// registry is keyed by object (a second registration is found at once) and by name (what a
// step looks a button up by); a button leaves the registry when its object is destroyed, so
// layouts built again and again do not make it grow.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Vantrel::Model {

class UiGuideButtonRegistry {
public:
    using Entries = std::list<engine::Ref<engine::GameObject>>;

    // Registers the object under its present name; false for null or an object already held.
    bool Add(engine::GameObject* obj);
    // The first object registered, among those still held, that bears exactly this name.
    engine::GameObject* Find(std::string_view name) const;
    // Forgets the object; nothing when it is not held. Called when its object goes.
    void Forget(const engine::GameObject* obj);
    void Clear();

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    // In the order of registration.
    Entries::const_iterator begin() const { return order_.begin(); }
    Entries::const_iterator end() const { return order_.end(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Held {
        Entries::iterator at;
        std::string name;
    };

    Entries order_;
    std::unordered_map<const engine::GameObject*, Held> byObject_;
    std::unordered_map<std::string, std::vector<const engine::GameObject*>, NameHash, std::equal_to<>> byName_;
};

}  // namespace Vantrel::Model

// Rides on a registered button and takes it off the guide's registry when the button's
// object is destroyed. A copy (the object instantiated) registers nothing.
class UiGuideButtonMark : public engine::Component {
    ENGINE_COMPONENT(UiGuideButtonMark)
public:
    UiGuideButtonMark() = default;
    UiGuideButtonMark(const UiGuideButtonMark& o) : engine::Component(o) {}
    ~UiGuideButtonMark() override;

    // The object the mark stands for; only compared, never followed.
    const engine::GameObject* registered = nullptr;
};

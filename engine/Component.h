#pragma once
// Components and behaviours. The engine calls a behaviour's notifications in this order:
// Awake (when added to an active object, or when its object is first activated), OnEnable,
// Start (before its first Update), Update and LateUpdate every frame, OnGUI in the GUI
// pass, OnDisable, OnDestroy, and OnApplicationQuit when the application quits.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

namespace detail {
// The per-frame notifications a behaviour type overrides; the runtime calls each only on the
// behaviours whose type overrides it.
enum Notifies : unsigned {
    kNotifiesUpdate = 1,
    kNotifiesLateUpdate = 2,
    kNotifiesGui = 4,
    kNotifiesAll = kNotifiesUpdate | kNotifiesLateUpdate | kNotifiesGui,
};

// What the declaring macro knows of a component type: the type itself (a component whose
// exact type is another one, a subclass without the macro, gets no trust from it) and the
// per-frame notifications it overrides.
struct DeclaredType {
    const std::type_info* type = nullptr;
    unsigned notifies = kNotifiesAll;
};

template <typename T>
constexpr unsigned NotificationsOf();

// Dense index of the exact type of an attached component (0 before it is attached), and
// the notifications that type overrides. Learnt when a component is attached.
struct TypeFacts {
    std::uint32_t index = 0;
    unsigned notifies = kNotifiesAll;
};
TypeFacts LearnType(const Component& c);

// Whether components of each exact type are a T: learnt once per type by a dynamic cast,
// then read by index. Plain storage that is never released, so lookups stay valid during
// static destruction.
struct KindCache {
    signed char* known = nullptr;  // 0 unknown, 1 is a T, -1 is not
    std::uint32_t size = 0;
};
void RememberKind(KindCache& cache, std::uint32_t index, bool isA);

template <typename T>
inline constinit KindCache kindCache{};

// A downcast of a component that is a T by static cast (T has Component as a plain base).
template <typename T>
concept PlainComponent =
    std::is_base_of_v<Component, T> && requires(Component* c) { static_cast<T*>(c); };
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    template <typename T>
    T* GetComponent() const;

    // The registered type name ("UILabel", "QelVantrel"); set by ENGINE_COMPONENT.
    virtual const char* TypeName() const { return "Component"; }
    // A deep copy for instantiation; components that cannot be copied return null.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // The type the declaring macro was used in, and what it overrides; set by ENGINE_COMPONENT.
    virtual detail::DeclaredType DeclaredComponentType() const { return {}; }

    bool awoken() const { return awoken_; }
    // Destroy was called: the object still stands until the end of the frame.
    bool destroying() const { return destroying_; }

    // This component as a T, or null: what dynamic_cast<T*> gives, answered from a per-type
    // memory once the component's exact type has been seen.
    template <typename T>
    T* As();
    template <typename T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    template <typename T>
    T* LearnAs();

    GameObject* gameObject_ = nullptr;
    std::uint32_t typeIndex_ = 0;
    unsigned notifies_ = detail::kNotifiesAll;
    bool awoken_ = false;
    bool destroying_ = false;
    bool isBehaviour_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) { isBehaviour_ = true; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Notifications (the engine calls them).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Routines run on this behaviour: they stop when it is disabled or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    bool started() const { return started_; }

private:
    friend class Runtime;
    friend class GameObject;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable ran without a matching OnDisable
    std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the runtime's behaviour list
    // Indices in the runtime's lists of behaviours that override Update, LateUpdate, OnGUI.
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t lateUpdateSlot_ = static_cast<std::size_t>(-1);
    std::size_t guiSlot_ = static_cast<std::size_t>(-1);
};

template <typename T>
T* Component::As() {
    if constexpr (std::is_same_v<T, Component>) {
        return this;
    } else if constexpr (std::is_same_v<T, Behaviour>) {
        return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr;
    } else if constexpr (detail::PlainComponent<T>) {
        const detail::KindCache& cache = detail::kindCache<T>;
        if (typeIndex_ < cache.size && cache.known[typeIndex_] != 0)
            return cache.known[typeIndex_] > 0 ? static_cast<T*>(this) : nullptr;
        return LearnAs<T>();
    } else {
        return dynamic_cast<T*>(this);
    }
}

template <typename T>
T* Component::LearnAs() {
    T* t = dynamic_cast<T*>(this);
    if (typeIndex_ != 0) detail::RememberKind(detail::kindCache<T>, typeIndex_, t != nullptr);
    return t;
}

namespace detail {
// A notification counts as overridden unless the name found in T is Behaviour's own. An
// overload set or an override T's users cannot reach counts as overridden too, which only
// costs a call.
template <typename T>
constexpr unsigned NotificationsOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using Plain = void (Behaviour::*)();
        unsigned n = 0;
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) n |= kNotifiesUpdate;
        } else {
            n |= kNotifiesUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) n |= kNotifiesLateUpdate;
        } else {
            n |= kNotifiesLateUpdate;
        }
        if constexpr (requires { &T::OnGUI; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>) n |= kNotifiesGui;
        } else {
            n |= kNotifiesGui;
        }
        return n;
    }
}
}  // namespace detail

}  // namespace engine

// Declares a component type: its registered name and its copy for instantiation.
#define ENGINE_COMPONENT(Type)                                                              \
public:                                                                                     \
    static constexpr const char* StaticTypeName() { return #Type; }                         \
    const char* TypeName() const override { return #Type; }                                 \
    ::engine::detail::DeclaredType DeclaredComponentType() const override {                 \
        return {&typeid(Type), ::engine::detail::NotificationsOf<Type>()};                  \
    }                                                                                       \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                   \
        return std::make_unique<Type>(*this);                                               \
    }                                                                                       \
                                                                                            \
private:

// Same, for components that must not be copied by instantiation.
#define ENGINE_COMPONENT_NOCOPY(Type)                                                       \
public:                                                                                     \
    static constexpr const char* StaticTypeName() { return #Type; }                         \
    const char* TypeName() const override { return #Type; }                                 \
    ::engine::detail::DeclaredType DeclaredComponentType() const override {                 \
        return {&typeid(Type), ::engine::detail::NotificationsOf<Type>()};                  \
    }                                                                                       \
                                                                                            \
private:

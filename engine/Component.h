#pragma once
// Components and behaviours. The engine calls a behaviour's notifications in this order:
// Awake (when added to an active object, or when its object is first activated), OnEnable,
// Start (before its first Update), Update and LateUpdate every frame, OnGUI in the GUI
// pass, OnDisable, OnDestroy, and OnApplicationQuit when the application quits.
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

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

    bool awoken() const { return awoken_; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool destroying_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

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
};

}  // namespace engine

// Declares a component type: its registered name and its copy for instantiation.
#define ENGINE_COMPONENT(Type)                                                              \
public:                                                                                     \
    static constexpr const char* StaticTypeName() { return #Type; }                         \
    const char* TypeName() const override { return #Type; }                                 \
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
                                                                                            \
private:

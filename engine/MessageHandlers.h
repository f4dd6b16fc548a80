#pragma once
// Named handlers: how the engine calls a behaviour's method by name (animation events; any
// message sent to an object, such as a tap on the object under the finger) without
// reflection. A behaviour type lists, once at start-up, which of its methods may be called
// and under which name:
//
//   engine::MessageHandlers::Add("OnAttackEnd", &Entity::OnAttackEnd);
//   engine::MessageHandlers::Add("OnFingerClick", &TapTarget::OnFingerClick);
//
// A handler takes no argument or one argument. Send(object, name, argument) calls the
// handler of that name on every enabled behaviour of the active object whose type (or a
// base of it) registered one, in component order, once per behaviour. The argument:
//   - from an animation event it is the event (a `const AnimationEvent*` in the std::any):
//     a `const AnimationEvent&` handler gets the event, a float handler its floatParameter,
//     an int handler its intParameter, a string handler its stringParameter;
//   - otherwise a handler gets the sent value when it has the handler's type, a
//     `const std::any&` handler gets it as it is, and any other gets a default value.
// A virtual method registered on a base type calls the override. An exception escaping a
// handler is logged with the behaviour's type; the send goes on. Registering the same name
// for the same type again replaces the earlier handler.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

class GameObject;

class MessageHandlers {
public:
    template <typename C, typename... A>
    static void Add(std::string name, void (C::*method)(A...)) {
        AddImpl<C>(std::move(name), method);
    }
    template <typename C, typename... A>
    static void Add(std::string name, void (C::*method)(A...) const) {
        AddImpl<C>(std::move(name), method);
    }
    static void Remove(std::string_view name);

    // Returns how many behaviours had a handler.
    static int Send(GameObject* go, std::string_view name, const std::any& argument = {});
    // Whether some behaviour of the object has a handler of that name (enabled or not).
    static bool HasReceiver(const GameObject* go, std::string_view name);

private:
    struct Entry {
        std::type_index type;
        std::function<bool(Behaviour&)> matches;
        std::function<void(Behaviour&, const std::any&)> invoke;
    };
    struct Registry;
    static Registry& registry();
    static void Put(std::string name, Entry entry);

    template <typename V>
    static V Extract(const std::any& a) {
        if (const auto* ev = std::any_cast<const AnimationEvent*>(&a); ev && *ev) {
            if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) return static_cast<V>((*ev)->floatParameter);
            else if constexpr (std::is_same_v<V, int>) return (*ev)->intParameter;
            else if constexpr (std::is_same_v<V, std::string>) return (*ev)->stringParameter;
            else return V{};
        }
        if (const auto* v = std::any_cast<V>(&a)) return *v;
        return V{};
    }

    template <typename C, typename M>
    static void AddImpl(std::string name, M method) {
        static_assert(std::is_base_of_v<Behaviour, C>, "handlers belong to behaviours");
        Entry e{std::type_index(typeid(C)),
                [](Behaviour& b) { return dynamic_cast<C*>(&b) != nullptr; },
                [method](Behaviour& b, const std::any& arg) { Call(*dynamic_cast<C*>(&b), method, arg); }};
        Put(std::move(name), std::move(e));
    }

    template <typename C, typename M>
    static void Call(C& target, M method, const std::any& arg) {
        using Traits = ArgOf<M>;
        if constexpr (Traits::count == 0) {
            (target.*method)();
        } else {
            using A = std::remove_cv_t<std::remove_reference_t<typename Traits::type>>;
            if constexpr (std::is_same_v<A, std::any>) {
                (target.*method)(arg);
            } else if constexpr (std::is_same_v<A, AnimationEvent>) {
                const auto* ev = std::any_cast<const AnimationEvent*>(&arg);
                if (ev && *ev) {
                    (target.*method)(**ev);
                } else if (const auto* v = std::any_cast<AnimationEvent>(&arg)) {
                    (target.*method)(*v);
                } else {
                    (target.*method)(AnimationEvent{});
                }
            } else if constexpr (std::is_same_v<A, std::string_view>) {
                std::string s = Extract<std::string>(arg);
                (target.*method)(std::string_view(s));
            } else {
                (target.*method)(Extract<A>(arg));
            }
        }
    }

    template <typename M>
    struct ArgOf;
    template <typename C, typename R>
    struct ArgOf<R (C::*)()> {
        static constexpr int count = 0;
    };
    template <typename C, typename R>
    struct ArgOf<R (C::*)() const> {
        static constexpr int count = 0;
    };
    template <typename C, typename R, typename A>
    struct ArgOf<R (C::*)(A)> {
        static constexpr int count = 1;
        using type = A;
    };
    template <typename C, typename R, typename A>
    struct ArgOf<R (C::*)(A) const> {
        static constexpr int count = 1;
        using type = A;
    };
};

}  // namespace engine

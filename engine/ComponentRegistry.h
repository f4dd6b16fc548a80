#pragma once
// Component types by name, so layout, prefab and scene files can carry any component, the
// game's own scripts included. Each type registers a factory and property setters:
//
//   engine::ComponentRegistry::Add<UILabel>()
//       .Prop("text", &UILabel::text)
//       .Prop("fontSize", &UILabel::fontSize)
//       .Prop("color", [](UILabel& l, std::string_view v) { ... return ok; });
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Conversions of property texts; false when the text does not convert.
bool ParseValue(std::string_view text, bool& out);
bool ParseValue(std::string_view text, int& out);
bool ParseValue(std::string_view text, unsigned& out);
bool ParseValue(std::string_view text, long long& out);
bool ParseValue(std::string_view text, float& out);
bool ParseValue(std::string_view text, double& out);
bool ParseValue(std::string_view text, std::string& out);
bool ParseValue(std::string_view text, Vector2& out);
bool ParseValue(std::string_view text, Vector3& out);
bool ParseValue(std::string_view text, Vector4& out);
bool ParseValue(std::string_view text, Color& out);  // "r,g,b[,a]" in 0..1, or "#rrggbb[aa]"
bool ParseValue(std::string_view text, Rect& out);
bool ParseValue(std::string_view text, std::vector<std::string>& out);  // '|'-separated
bool ParseValue(std::string_view text, std::vector<int>& out);          // ','-separated
bool ParseValue(std::string_view text, std::vector<float>& out);

struct ComponentType {
    using Setter = std::function<bool(Component&, std::string_view)>;
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::unordered_map<std::string, Setter> props;
};

template <typename T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& t) : type_(t) {}
    // A field of the component or of one of its bases.
    template <typename V, typename B>
        requires std::is_base_of_v<B, T>
    ComponentTypeBuilder& Prop(const std::string& key, V B::*member) {
        type_.props[key] = [member](Component& c, std::string_view text) {
            return ParseValue(text, static_cast<T&>(c).*member);
        };
        return *this;
    }
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<bool, F, T&, std::string_view>>>
    ComponentTypeBuilder& Prop(const std::string& key, F fn) {
        type_.props[key] = [fn](Component& c, std::string_view text) { return fn(static_cast<T&>(c), text); };
        return *this;
    }
    // A property of a value type set through a setter method.
    template <typename V>
    ComponentTypeBuilder& Setter(const std::string& key, void (T::*setter)(V)) {
        type_.props[key] = [setter](Component& c, std::string_view text) {
            std::decay_t<V> v{};
            if (!ParseValue(text, v)) return false;
            (static_cast<T&>(c).*setter)(v);
            return true;
        };
        return *this;
    }

private:
    ComponentType& type_;
};

class ComponentRegistry {
public:
    // Registers T under T::StaticTypeName() (ENGINE_COMPONENT declares it). Registering again replaces.
    template <typename T>
    static ComponentTypeBuilder<T> Add() {
        return Add<T>(T::StaticTypeName());
    }
    template <typename T>
    static ComponentTypeBuilder<T> Add(const std::string& name) {
        ComponentType& t = Slot(name);
        t.name = name;
        t.create = [] { return std::make_unique<T>(); };
        t.props.clear();
        return ComponentTypeBuilder<T>(t);
    }
    static const ComponentType* Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    static ComponentType& Slot(const std::string& name);
};

}  // namespace engine

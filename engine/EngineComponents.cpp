/*
 * Registers the engine's own component types with the property names that text files may use for
 * them. RegisterEngineComponents runs the ui registration first, then adds each type here and
 * chains its properties onto the returned builder. The helpers above it adapt base-class members
 * to the concrete type and hold the property sets that several types share. These types can be
 * found by name only once it has run; running it again rebuilds the entries, since Add clears the
 * old properties.
 */
#include "engine/EngineComponents.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Animation.h"
#include "engine/EffectPlayer.h"
#include "engine/BoxCollider.h"
#include "engine/CharacterController.h"
#include "engine/ComponentRegistry.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Registration.h"

namespace engine {

namespace {

// A property through a setter that may belong to a base class of C.
template <typename C, typename B, typename V>
auto Set(void (B::*setter)(V)) {
    // The lambda takes the concrete C, because the builder's own Setter deduces only from methods
    // typed on C itself and would not match one inherited from a base such as Behaviour.
    return [setter](C& c, std::string_view text) {
        // The decayed type gives a plain local even when the setter takes a const reference. The
        // component is not touched unless the whole text converts.
        std::decay_t<V> v{};
        if (!ParseValue(text, v)) return false;
        (c.*setter)(v);
        return true;
    };
}

// A field that may belong to a base class of C.
template <typename C, typename B, typename V>
auto Field(V B::*member) {
    return [member](C& c, std::string_view text) { return ParseValue(text, c.*member); };
}

// Shared by the sphere and capsule colliders. CharacterController adds "enabled" by itself and
// gets no "isTrigger".
template <typename C>
void ColliderProps(ComponentTypeBuilder<C>& b) {
    b.Prop("enabled", Set<C>(&Behaviour::setEnabled)).Prop("isTrigger", Set<C>(&Collider::setIsTrigger));
}

// Names match with exact case after trimming, and "Once" and "Clamp" give the same mode. An
// unknown name returns false and leaves out as it was.
bool ParseWrap(std::string_view text, WrapMode& out) {
    std::string t = text::Trim(text);
    if (t == "Default") out = WrapMode::Default;
    else if (t == "Once" || t == "Clamp") out = WrapMode::Once;
    else if (t == "Loop") out = WrapMode::Loop;
    else if (t == "PingPong") out = WrapMode::PingPong;
    else if (t == "ClampForever") out = WrapMode::ClampForever;
    else return false;
    return true;
}

// Returns true in every case: an empty path is skipped and a missing clip only logs a warning, so
// neither counts as a bad property value. In both cases a.clip keeps its earlier value.
bool LoadClip(Animation& a, std::string_view path, bool asDefault) {
    std::string p = text::Trim(path);
    if (p.empty()) return true;
    auto clip = Resources::Load<AnimationClip>(p);
    if (!clip) {
        Log::Warning("Animation clip not found: " + p);
        return true;
    }
    a.AddClip(clip);
    // The default clip is also in the component's clip list, since AddClip has already run.
    if (asDefault) a.clip = clip;
    return true;
}

// "color" and "renderQueue" belong to the material, not the renderer. "material" installs a new
// Material, so it has to be applied before those two, or their values stay behind on the replaced
// one.
template <typename C>
void RendererProps(ComponentTypeBuilder<C>& b) {
    // Gives a renderer without a material an empty one on first need, so "color" and "renderQueue"
    // work without "material". The change shows on whatever else shares that material.
    auto shared = [](C& c) {
        if (!c.sharedMaterial()) c.setSharedMaterial(std::make_shared<Material>());
        return c.sharedMaterial();
    };
    b.Prop("enabled", Set<C>(&Behaviour::setEnabled))
        .Prop("lightmapIndex", Field<C>(&Renderer::lightmapIndex))
        .Prop("lightmapScaleOffset", Field<C>(&Renderer::lightmapScaleOffset))
        .Prop("castShadows", Field<C>(&Renderer::castShadows))
        .Prop("receiveShadows", Field<C>(&Renderer::receiveShadows))
        .Prop("sortingOrder", Field<C>(&Renderer::sortingOrder))
        .Prop("material", [](C& c, std::string_view t) {
            c.setSharedMaterial(std::make_shared<Material>(text::Trim(t)));
            return true;
        })
        .Prop("color", [shared](C& c, std::string_view t) {
            Color col;
            // Parsed into a local first, so bad text neither creates a material nor changes a
            // colour. "renderQueue" below parses straight into the material, which therefore
            // exists even if its text fails.
            if (!ParseValue(t, col)) return false;
            shared(c)->setColor(col);
            return true;
        })
        .Prop("renderQueue", [shared](C& c, std::string_view t) { return ParseValue(t, shared(c)->renderQueue); });
}

}  // namespace

void RegisterEngineComponents() {
    // If a name were registered both there and below, the later Add would replace the ui entry.
    ui::RegisterComponents();
    {
        // The builder only refers to the registry's entry, so what the helper and the chain add
        // stays after b goes out of scope.
        auto b = ComponentRegistry::Add<SphereCollider>();
        ColliderProps(b);
        b.Prop("center", Set<SphereCollider>(&SphereCollider::setCenter))
            .Prop("radius", Set<SphereCollider>(&SphereCollider::setRadius));
    }
    {
        auto b = ComponentRegistry::Add<CapsuleCollider>();
        ColliderProps(b);
        b.Prop("center", Set<CapsuleCollider>(&CapsuleCollider::setCenter))
            .Prop("radius", Set<CapsuleCollider>(&CapsuleCollider::setRadius))
            .Prop("height", Set<CapsuleCollider>(&CapsuleCollider::setHeight))
            .Prop("direction", [](CapsuleCollider& c, std::string_view t) {
                std::string s = text::ToLowerAscii(text::Trim(t));
                // Letters map to 0, 1 and 2, and -1 means no letter matched.
                int d = s == "x" ? 0 : (s == "y" ? 1 : (s == "z" ? 2 : -1));
                // Only then is the text read as a number, which must be 0 to 2. "Z" gives 2
                // without parsing, "1" parses to 1, and "3" or "up" is refused before setDirection
                // is called.
                if (d < 0 && (!ParseValue(s, d) || d < 0 || d > 2)) return false;
                c.setDirection(d);
                return true;
            });
    }
    {
        auto b = ComponentRegistry::Add<CharacterController>();
        b.Prop("enabled", Set<CharacterController>(&Behaviour::setEnabled))
            .Prop("center", Set<CharacterController>(&CharacterController::setCenter))
            .Prop("radius", Set<CharacterController>(&CharacterController::setRadius))
            .Prop("height", Set<CharacterController>(&CharacterController::setHeight))
            .Prop("slopeLimit", &CharacterController::slopeLimit)
            .Prop("stepOffset", &CharacterController::stepOffset)
            .Prop("skinWidth", &CharacterController::skinWidth)
            .Prop("minMoveDistance", &CharacterController::minMoveDistance)
            .Prop("detectCollisions", &CharacterController::detectCollisions);
    }
    {
        auto b = ComponentRegistry::Add<Animation>();
        b.Prop("enabled", Set<Animation>(&Behaviour::setEnabled))
            .Prop("clip", [](Animation& a, std::string_view t) { return LoadClip(a, t, true); })
            .Prop("clips", [](Animation& a, std::string_view t) {
                // The result can be ignored because LoadClip does not fail. "walk|run" adds both
                // clips and makes neither the default; blank pieces are skipped.
                for (std::string_view p : text::SplitView(t, '|')) LoadClip(a, p, false);
                return true;
            })
            .Prop("playAutomatically", &Animation::playAutomatically)
            .Prop("wrapMode", [](Animation& a, std::string_view t) { return ParseWrap(t, a.wrapMode); })
            .Prop("cullingType", [](Animation& a, std::string_view t) {
                // Case matters here, unlike for the capsule's "direction", which is lowered first.
                std::string s = text::Trim(t);
                if (s == "AlwaysAnimate") a.cullingType = AnimationCullingType::AlwaysAnimate;
                else if (s == "BasedOnRenderers") a.cullingType = AnimationCullingType::BasedOnRenderers;
                else return false;
                return true;
            });
    }
    {
        auto b = ComponentRegistry::Add<ParticleSystem>();
        // Only "enabled" goes through a method. The others are written straight into fields, so
        // setting them triggers no other code in the component.
        b.Prop("enabled", Set<ParticleSystem>(&Behaviour::setEnabled))
            .Prop("duration", &ParticleSystem::duration)
            .Prop("loop", &ParticleSystem::loop)
            .Prop("startDelay", &ParticleSystem::startDelay)
            .Prop("playOnAwake", &ParticleSystem::playOnAwake)
            .Prop("simulationSpeed", &ParticleSystem::simulationSpeed)
            .Prop("startLifetime", &ParticleSystem::startLifetime)
            .Prop("emissionRate", &ParticleSystem::emissionRate)
            .Prop("emissionEnabled", &ParticleSystem::emissionEnabled)
            .Prop("maxParticles", &ParticleSystem::maxParticles)
            .Prop("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    }
    {
        // Registered without properties: it can be created by name, but its entry has no setters.
        ComponentRegistry::Add<EffectPlayer>();
    }
    {
        auto b = ComponentRegistry::Add<MeshRenderer>();
        RendererProps(b);
    }
    {
        ComponentRegistry::Add<MeshFilter>();
    }
    {
        auto b = ComponentRegistry::Add<Light>();
        b.Prop("enabled", Set<Light>(&Behaviour::setEnabled))
            .Prop("intensity", &Light::intensity)
            .Prop("range", &Light::range)
            .Prop("color", &Light::color)
            .Prop("spotAngle", &Light::spotAngle);
    }
    {
        auto b = ComponentRegistry::Add<TrailRenderer>();
        // The shared "color" sets the material's colour; "startColor" and "endColor" below are
        // separate fields of the trail. Keys share one map, so a repeated key here would replace
        // the shared setter.
        RendererProps(b);
        b.Prop("time", &TrailRenderer::time)
            .Prop("emitting", &TrailRenderer::emitting)
            .Prop("minVertexDistance", &TrailRenderer::minVertexDistance)
            .Prop("autodestruct", &TrailRenderer::autodestruct)
            .Prop("startWidth", &TrailRenderer::startWidth)
            .Prop("endWidth", &TrailRenderer::endWidth)
            .Prop("startColor", &TrailRenderer::startColor)
            .Prop("endColor", &TrailRenderer::endColor);
    }
}

}  // namespace engine

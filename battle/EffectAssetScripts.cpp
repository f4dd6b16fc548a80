/*
 * Animates and tints objects from scripts that their own assets carry. The tint is applied once in
 * Awake, and the render queue change is retried every frame until a material is there. Flicker,
 * rotation and scrolling work out a new value each frame from game time or frame time.
 */
#include "battle/EffectAssetScripts.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace {
// `logged` is the calling script's own flag, so a lasting lack gives one line per script instance
// instead of one per frame.
void LogOnce(bool& logged, const engine::GameObject* go, const char* script, const char* lacks) {
    if (logged) return;
    logged = true;
    engine::Log::Warning(std::string(script) + " on " + go->name() + " has no " + lacks);
}
}  // namespace

void ChangeRenderQ::Update() {
    if (change) return;
    auto* r = GetComponent<engine::Renderer>();
    if (!r) {
        LogOnce(logged_, gameObject(), "ChangeRenderQ", "renderer");
        return;
    }
    std::shared_ptr<engine::Material> shared = r->sharedMaterial();
    if (!shared) return;  // tried again next frame
    // Other renderers may use the shared material, so the queue is changed on a copy and they keep
    // theirs.
    auto copy = std::make_shared<engine::Material>(*shared);
    copy->renderQueue = renderQueue;
    r->setMaterial(copy);
    mMat = std::move(copy);
    change = true;
}

void ParticleAdditiveColor::Awake() {
    auto* r = GetComponent<engine::MeshRenderer>();
    if (!r) {
        engine::Log::Warning("ParticleAdditiveColor on " + gameObject()->name() + " has no mesh renderer");
        return;
    }
    engine::MaterialPropertyBlock block;
    // Reading the block first keeps the properties already set on the renderer when it is written
    // back.
    r->GetPropertyBlock(block);
    block.SetColor("_TintColor", engine::Color{color.r, color.g, color.b, 1});
    r->SetPropertyBlock(block);
}

// The sines sum to -2..2, which is scaled to 0..1 and then to 1.5..1.85; with both at 0 the result
// is 0.5 * 0.35 + 1.5 = 1.675. The position shifts the phase, so lights in different places
// flicker out of step.
float LightFlicker::Intensity(float x, float y, float t) {
    return ((std::sin(x + t * 15.58213f) + std::sin(y + t * 6.4624f)) * 0.25f + 0.5f) * 0.35f + 1.5f;
}

void LightFlicker::Update() {
    auto* light = GetComponent<engine::Light>();
    if (!light) {
        LogOnce(logged_, gameObject(), "LightFlicker", "light");
        return;
    }
    const engine::Vector3 p = transform()->position();
    light->intensity = Intensity(p.x, p.y, engine::Time::time());
}

void Rotate::Update() { transform()->Rotate(axis * (engine::Time::deltaTime() * rate)); }

void Vy_UVScroller::Update() {
    const float dt = engine::Time::deltaTime();
    timeWentX += dt * speedX;
    timeWentY += dt * speedY;
    auto* r = GetComponent<engine::Renderer>();
    engine::Material* m = r ? r->materialAt(targetMaterialSlot) : nullptr;
    if (!m) {
        LogOnce(logged_, gameObject(), "Vy_UVScroller", "material in that slot");
        return;
    }
    m->SetTextureOffset("_MainTex", {timeWentX, timeWentY});
}

void RegisterEffectAssetScripts() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<ChangeRenderQ>().Prop("renderQueue", &ChangeRenderQ::renderQueue);
    ComponentRegistry::Add<ParticleAdditiveColor>().Prop("color", &ParticleAdditiveColor::color);
    ComponentRegistry::Add<LightFlicker>();
    ComponentRegistry::Add<Rotate>().Prop("axis", &Rotate::axis).Prop("rate", &Rotate::rate);
    ComponentRegistry::Add<Vy_UVScroller>()
        .Prop("targetMaterialSlot", &Vy_UVScroller::targetMaterialSlot)
        .Prop("speedX", &Vy_UVScroller::speedX)
        .Prop("speedY", &Vy_UVScroller::speedY);
}

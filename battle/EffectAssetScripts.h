#pragma once
// The small scripts that effect, building and model assets carry to animate or tint
// themselves every frame. No code adds them; their values come with the asset. A script
// whose object lacks what it works on (a renderer, a light, a material slot) says so once
// in the log and leaves the object alone.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Material;
}

// Gives the object's renderer its own copy of its material in another render queue, as
// soon as the renderer has a material.
class ChangeRenderQ : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeRenderQ)
public:
    int renderQueue = 3000;
    std::shared_ptr<engine::Material> mMat;
    bool change = false;

    void Update() override;

private:
    bool logged_ = false;
};

// Tints the object's mesh renderer through a property block ("_TintColor", opaque).
class ParticleAdditiveColor : public engine::Behaviour {
    ENGINE_COMPONENT(ParticleAdditiveColor)
public:
    engine::Color color = engine::Color::white();

    void Awake() override;
};

// Flickers the object's light between 1.5 and 1.85 with two sines of the game time.
class LightFlicker : public engine::Behaviour {
    ENGINE_COMPONENT(LightFlicker)
public:
    void Update() override;
    // The intensity at world position (x, y) and game time t.
    static float Intensity(float x, float y, float t);

private:
    bool logged_ = false;
};

// Turns the object about its own axes by `axis` x `rate` degrees per second.
class Rotate : public engine::Behaviour {
    ENGINE_COMPONENT(Rotate)
public:
    engine::Vector3 axis;
    float rate = 0;

    void Update() override;
};

// Scrolls "_MainTex" of one material of the object's renderer.
class Vy_UVScroller : public engine::Behaviour {
    ENGINE_COMPONENT(Vy_UVScroller)
public:
    int targetMaterialSlot = 0;
    float speedX = 0;
    float speedY = 0.5f;
    float timeWentX = 0;
    float timeWentY = 0;

    void Update() override;

private:
    bool logged_ = false;
};

// Registers the scripts above with their layout properties.
void RegisterEffectAssetScripts();

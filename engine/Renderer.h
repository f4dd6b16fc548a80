#pragma once
// What a renderer would draw, kept as state: the global render settings (fog, ambient light,
// skybox, halo, flare), mesh renderers with their lightmap placement, and trail renderers
// with their trail time. Nothing is drawn.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline std::string skybox;  // material name, empty for none
    static inline float haloStrength = 0.5f;
    static inline float flareStrength = 1;
    static inline float flareFadeSpeed = 3;
};

class Renderer : public Component {
public:
    bool enabled = true;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
};

class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    // Seconds a trail point lives; a negative time makes the trail vanish at once.
    float time = 5;
};

// Registers MeshRenderer ("lightmapIndex", "lightmapScaleOffset") and TrailRenderer ("time").
void RegisterRendererComponents();

}  // namespace engine

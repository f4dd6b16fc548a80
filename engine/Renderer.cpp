#include "engine/Renderer.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void RegisterRendererComponents() {
    ComponentRegistry::Add<MeshRenderer>()
        .Prop("enabled", static_cast<bool MeshRenderer::*>(&Renderer::enabled))
        .Prop("lightmapIndex", static_cast<int MeshRenderer::*>(&Renderer::lightmapIndex))
        .Prop("lightmapScaleOffset", static_cast<Vector4 MeshRenderer::*>(&Renderer::lightmapScaleOffset));
    ComponentRegistry::Add<TrailRenderer>()
        .Prop("enabled", static_cast<bool TrailRenderer::*>(&Renderer::enabled))
        .Prop("time", &TrailRenderer::time);
}

}  // namespace engine

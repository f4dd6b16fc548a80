/*
 * Keeps a pool of temporary render textures and counts blits without touching pixels. GetTemporary
 * reuses a free texture of the same size and depth or adds one; ReleaseTemporary just marks it
 * free, so the pool never shrinks. Both blit calls bump their own counter and go through Write,
 * which records the shader on the destination or, for null, on the screen.
 */
#include "engine/Graphics.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

namespace {
struct Pooled {
    // Held by pointer so that a texture keeps its address when the pool vector grows; callers hold
    // that address.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
};
std::vector<Pooled>& Pool() {
    static std::vector<Pooled> pool;
    return pool;
}
}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer) {
    for (Pooled& p : Pool()) {
        RenderTexture& t = *p.texture;
        if (!p.inUse && t.width == width && t.height == height && t.depth == depthBuffer) {
            p.inUse = true;
            t.lastWrite.clear();
            t.writes = 0;
            return &t;
        }
    }
    Pool().push_back({std::make_unique<RenderTexture>(width, height, depthBuffer), true});
    return Pool().back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* rt) {
    for (Pooled& p : Pool())
        if (p.texture.get() == rt) p.inUse = false;
}

int RenderTexture::temporariesInUse() {
    return static_cast<int>(std::count_if(Pool().begin(), Pool().end(), [](const Pooled& p) { return p.inUse; }));
}

void Graphics::Write(RenderTexture* destination, const Material* material) {
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function.
    const std::string& shader = material ? material->shader : std::string();
    if (destination) {
        destination->lastWrite = shader;
        ++destination->writes;
    } else {
        lastScreenWrite_ = shader;
        ++screenWrites_;
    }
}

void Graphics::Blit(RenderTexture*, RenderTexture* destination, Material* material) {
    ++blits_;
    Write(destination, material);
}

void Graphics::BlitMultiTap(RenderTexture*, RenderTexture* destination, Material* material,
                            std::initializer_list<Vector2> offsets) {
    ++multiTaps_;
    lastOffsets_.assign(offsets.begin(), offsets.end());
    Write(destination, material);
}

void Graphics::ResetCounters() {
    blits_ = multiTaps_ = screenWrites_ = 0;
    lastOffsets_.clear();
    lastScreenWrite_.clear();
}

}  // namespace engine

#pragma once
// Off-screen images and post-processing, headless: render textures are sized buffers with
// no pixels, and every camera render and image blit is counted and remembered (what went
// where, with which material) so that tests can read back what a frame would have drawn.
//
// A camera renders when something calls Camera::Render (a front end once per frame, a tool
// or a test when it wants an image). After the camera has drawn, each enabled ImageEffect
// on its object gets the image (source) and where the result goes (destination), in
// component order; the last one writes to the camera's target (null: the screen).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Material;

class RenderTexture {
public:
    RenderTexture(int w, int h, int depthBits) : width(w), height(h), depth(depthBits) {}

    int width = 0;
    int height = 0;
    int depth = 0;  // bits of its depth buffer, 0 for none

    // What was last written into it: a camera's render (the camera's object name and its
    // replacement shader, empty for none) or a blit (the material's shader, empty for a copy).
    std::string lastWrite;
    int writes = 0;

    // A texture from the pool of temporaries (made when none of that size is free).
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0);
    // Gives a temporary back to the pool; a texture not from the pool is ignored.
    static void ReleaseTemporary(RenderTexture* rt);
    // Temporaries taken and not given back.
    static int temporariesInUse();
};

// Components that post-process their camera's image implement this next to their
// behaviour base.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

class Graphics {
public:
    // Copies `source` into `destination` (null: the screen), through `material` when given.
    static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr);
    // Blits with one shifted sample per offset.
    static void BlitMultiTap(RenderTexture* source, RenderTexture* destination, Material* material,
                             std::initializer_list<Vector2> offsets);

    // What has been blitted since start-up (or the last ResetCounters).
    static int blitCount() { return blits_; }
    static int multiTapCount() { return multiTaps_; }
    static const std::vector<Vector2>& lastOffsets() { return lastOffsets_; }
    // Writes to the screen (a null destination): their count and the last one's shader.
    static int screenWrites() { return screenWrites_; }
    static const std::string& lastScreenWrite() { return lastScreenWrite_; }
    static void ResetCounters();

private:
    static void Write(RenderTexture* destination, const Material* material);
    static inline int blits_ = 0;
    static inline int multiTaps_ = 0;
    static inline int screenWrites_ = 0;
    static inline std::vector<Vector2> lastOffsets_;
    static inline std::string lastScreenWrite_;
};

// What the device offers.
struct SystemInfo {
    static inline bool supportsImageEffects = true;
    static inline bool supportsRenderTextures = true;
};

}  // namespace engine

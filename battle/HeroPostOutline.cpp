/*
 * Lays a blurred outline over the main camera's image. OnEnable makes the three materials and
 * copies the main camera's view to the outline camera; OnRenderImage renders that camera into a
 * temporary texture, blurs it and composites it; OnDisable drops the materials. Both entry points
 * go through HasCameras, and while a camera or material is missing the image is copied through
 * unchanged.
 */
#include "battle/HeroPostOutline.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {
engine::Camera* CameraNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

std::shared_ptr<engine::Material> Hidden(std::shared_ptr<engine::Material> m) {
    m->hideFlags = engine::HideFlags::HideAndDontSave;
    return m;
}
}  // namespace

std::string HeroPostOutline::SolidShaderSource(engine::Color c) {
    char color[96];
    // The default colour becomes "(0.39,0.39,0.39,1)". Four floats printed with %g take at most 12
    // characters each, so the buffer holds them with the punctuation.
    std::snprintf(color, sizeof color, "(%g,%g,%g,%g)", static_cast<double>(c.r), static_cast<double>(c.g),
                  static_cast<double>(c.b), static_cast<double>(c.a));
    return std::string("Shader \"") + kSolidShader +
           "\" { SubShader { Pass { ZWrite Off ZTest Always Lighting Off Color " + color + " } } }";
}

bool HeroPostOutline::HasCameras() {
    // The name is used only while the reference is empty, so a camera set directly wins.
    if (!m_mainCamera) m_mainCamera = CameraNamed(mainCameraName);
    if (!m_outlineCamera) m_outlineCamera = CameraNamed(outlineCameraName);
    if (m_mainCamera && m_outlineCamera) return true;
    // OnRenderImage asks again for every image, so the flag keeps this to one warning. With both
    // cameras missing it names the main one.
    if (!logged_) {
        logged_ = true;
        engine::Log::Warning("HeroPostOutline on " + gameObject()->name() + " has no " +
                             (m_mainCamera ? "outline camera" : "main camera"));
    }
    return false;
}

void HeroPostOutline::OnEnable() {
    if (!engine::SystemInfo::supportsImageEffects) {
        setEnabled(false);
        return;
    }
    if (!_outlineSolidMat) {
        _outlineSolidMat = Hidden(std::make_shared<engine::Material>(kSolidShader));
        _outlineSolidMat->shaderSource = SolidShaderSource(m_outlineColor);
    }
    if (!_compositeMaterial) _compositeMaterial = Hidden(std::make_shared<engine::Material>(m_compositeShader));
    if (!_blurMaterial) _blurMaterial = Hidden(std::make_shared<engine::Material>(m_outlineBlurShader));
    // Set ahead of the camera check, so the blur has its width even if the cameras are found
    // later. A new m_borderWidth takes effect at the next enable.
    _borderBound = {m_borderWidth, m_borderWidth};
    if (!HasCameras()) return;
    engine::Camera& main = *m_mainCamera;
    engine::Camera& outline = *m_outlineCamera;
    outline.setAspect(main.aspect());
    outline.fieldOfView = main.fieldOfView;
    outline.nearClipPlane = main.nearClipPlane;
    outline.farClipPlane = main.farClipPlane;
    outline.rect = main.rect;
    outline.orthographic = false;
    outline.depthTextureMode = engine::DepthTextureMode::None;
    // Disabled, the camera does not draw by itself and renders only when OnRenderImage calls it.
    outline.setEnabled(false);
}

void HeroPostOutline::OnDisable() {
    _outlineSolidMat.reset();
    _compositeMaterial.reset();
    _blurMaterial.reset();
}

void HeroPostOutline::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (!HasCameras() || !_outlineSolidMat || !_blurMaterial || !_compositeMaterial) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    engine::Camera& main = *m_mainCamera;
    engine::Camera& outline = *m_outlineCamera;
    // Aspect and field of view are copied for each image, so they follow changes made after
    // OnEnable.
    outline.setAspect(main.aspect());
    outline.fieldOfView = main.fieldOfView;
    const int w = main.pixelWidth(), h = main.pixelHeight();
    _outlineTexture = engine::RenderTexture::GetTemporary(w, h, 16);
    outline.targetTexture = _outlineTexture;
    outline.RenderWithShader(_outlineSolidMat->shader, "");
    // Cleared before the texture is released below, or the camera would go on pointing at it.
    outline.targetTexture = nullptr;
    engine::RenderTexture* blurred = engine::RenderTexture::GetTemporary(w, h, 0);
    engine::Graphics::BlitMultiTap(_outlineTexture, blurred, _blurMaterial.get(), {_borderBound});
    // The plain image goes first; copied later, it would cover the outline.
    engine::Graphics::Blit(source, destination);
    engine::Graphics::Blit(blurred, destination, _compositeMaterial.get());
    engine::RenderTexture::ReleaseTemporary(_outlineTexture);
    engine::RenderTexture::ReleaseTemporary(blurred);
    _outlineTexture = nullptr;
}

#pragma once
// A soft outline around what a second, outline camera sees: after the main camera has
// drawn, the outline camera draws its objects flat in the outline colour into an
// off-screen image, that image is blurred by `m_borderWidth`, and the blur is laid over
// the main image. The outline camera copies the main camera's view and is rendered by hand.
//
// The cameras and shaders are scene settings: `m_mainCamera` and `m_outlineCamera` name
// the objects that carry them (looked up when the component is enabled, when not set).
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Graphics.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

class HeroPostOutline : public engine::Behaviour, public engine::ImageEffect {
    ENGINE_COMPONENT(HeroPostOutline)
public:
    static constexpr const char* kSolidShader = "Hidden/Hero/OutlineSolid";

    float m_borderWidth = 1;
    engine::Color m_outlineColor{0.39f, 0.39f, 0.39f, 1};
    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<engine::Camera> m_outlineCamera;
    std::string m_compositeShader;
    std::string m_outlineBlurShader;
    std::string mainCameraName;
    std::string outlineCameraName;
    std::shared_ptr<engine::Material> _outlineSolidMat;
    std::shared_ptr<engine::Material> _compositeMaterial;
    std::shared_ptr<engine::Material> _blurMaterial;
    engine::RenderTexture* _outlineTexture = nullptr;
    engine::Vector2 _borderBound;

    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    // The solid shader's code: one pass that draws everything in `color`.
    static std::string SolidShaderSource(engine::Color color);

private:
    // Both cameras are known; otherwise one log line, and the image passes unchanged.
    bool HasCameras();
    bool logged_ = false;
};

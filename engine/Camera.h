#pragma once
// A camera: where the world is seen from (its object's transform), how it projects
// (perspective by vertical field of view, or orthographic by half height), and the
// conversions between world, viewport and screen space.
//
// Conventions:
//   - The camera looks along its transform's forward (+z); up is its transform's up.
//   - Screen space is in pixels, (0, 0) at the bottom-left of the screen, (width, height)
//     at the top-right; the camera draws into `pixelRect()` (its viewport `rect` times the
//     screen size).
//   - Viewport space is 0..1 over the camera's pixel rectangle.
//   - The z of a screen or viewport point is the distance in world units in front of the
//     camera, measured along its forward axis.
//
// A UI camera is orthographic with orthographicSize = screen height / 2 at unit scale, so
// one world unit is one screen pixel and the screen centre maps to the camera's x, y.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A plane as normal . p + distance = 0; points with a positive side value lie in front.
class RenderTexture;

enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

struct Plane {
    Vector3 normal;
    float distance = 0;
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera)
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera of an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // --- projection settings ---
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;       // cameras with higher depth draw (and take input) later, on top
    int cullingMask = -1;  // layers this camera sees: bit (1 << layer)
    Rect rect{0, 0, 1, 1};  // normalised viewport rectangle
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};

    // Where it renders: a render texture, or null for the screen.
    RenderTexture* targetTexture = nullptr;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // Width / height of the pixel rectangle, unless set explicitly.
    float aspect() const;
    void setAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }

    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    // View (camera space looks along -z, as the projection expects) and projection.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    // --- conversions ---
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through the point; its direction is normalised.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // --- visibility ---
    // The six planes of the view volume (left, right, bottom, top, near, far), normals inward.
    std::array<Plane, 6> CalculateFrustumPlanes() const;
    bool IsVisible(Vector3 worldPoint) const;
    bool IsVisible(const Bounds& worldBounds) const;
    // True when the layer is in the culling mask.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // --- rendering (headless: counted, see Graphics.h) ---
    // Renders the camera (disabled or not, as a camera rendered by hand is) into its target,
    // then hands the image to the image effects on its object.
    void Render();
    // The same with every object drawn by `shader` in place of its own.
    void RenderWithShader(const std::string& shader, const std::string& replacementTag);
    int renderCount() const { return renders_; }
    // The replacement shader of the last render, empty for none.
    const std::string& lastReplacementShader() const { return lastReplacement_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderInto(const std::string& replacement);
    float aspectOverride_ = 0;
    int renders_ = 0;
    std::string lastReplacement_;
};

// True when any part of the box lies on the inner side of every plane.
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace engine

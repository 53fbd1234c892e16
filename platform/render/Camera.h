#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics3d/Bounds.h"
#include "platform/render/Rect.h"

namespace platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Looks along its transform's forward (+z); x right, y up. Conversions work also while disabled.
// Screen points are logical pixels (Screen::width() x Screen::height(), origin bottom-left); their z is
// the distance in front of the camera.
class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    int cullingMask = ~0;   // bit per GameObject::layer()
    float depth = 0;        // cameras draw from low to high depth
    Rect rect{0, 0, 1, 1};  // normalised viewport

    // First enabled, active camera tagged "MainCamera"; else the camera on the object named "Main Camera".
    static Camera* main();
    static std::vector<Camera*> allCameras();  // enabled and active, creation order

    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;
    Rect pixelRect() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // World to eye space (eye looks along +z, left-handed) and eye to clip space (ndc x, y, z in [-1, 1]).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    bool CullsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }
    // Whether a world box is inside the view volume (conservative).
    bool SeesBounds(const Bounds& b) const;
    bool SeesBounds(const Bounds& b, const Matrix4x4& worldToCamera) const;  // with the matrix at hand

    void Awake() override;

private:
    friend class RenderSystem;
    NoCopy<size_t> regIndex_;
};

}  // namespace platform

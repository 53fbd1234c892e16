/*
 * Registers each camera with RenderSystem for its lifetime and does the view geometry: point
 * conversions, matrices and visibility tests. Screen conversions pass through viewport space,
 * where the camera's rect spans 0 to 1, and then through eye space, taken from the transform's
 * position and rotation. Both directions rest on half the view height, which is fixed in
 * orthographic mode and grows with distance in perspective.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

namespace platform {

Camera::Camera() {
    RenderSystem::Install();
    RenderSystem::Add(0, this, *regIndex_);
}
Camera::Camera(const Camera& o)
    : Behaviour(o),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      backgroundColor(o.backgroundColor),
      clearFlags(o.clearFlags),
      cullingMask(o.cullingMask),
      depth(o.depth),
      rect(o.rect) {
    // regIndex_ is absent from the initialiser list, so the copy starts with its own index and
    // registers separately from the source.
    RenderSystem::Add(0, this, *regIndex_);
}
Camera::~Camera() { RenderSystem::Remove(0, *regIndex_); }
void Camera::Awake() { RenderSystem::Install(); }

namespace {
// Cameras register on construction, so the list can hold ones on templates, without an object or
// about to be destroyed; lookups filter those out here.
bool Live(const Camera* c) {
    GameObject* g = c->gameObject();
    return g && !g->isTemplate() && !g->isPendingDestroy() && !c->isPendingDestroy();
}
}  // namespace

Camera* Camera::main() {
    auto all = RenderSystem::cameras();
    for (Camera* c : all)
        if (Live(c) && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    // This fallback needs only an active object, so it can return a camera that is itself
    // disabled.
    for (Camera* c : all)
        if (Live(c) && c->gameObject()->activeInHierarchy() && c->gameObject()->name() == "Main Camera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderSystem::cameras())
        if (Live(c) && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

float Camera::pixelWidth() const { return Screen::width() * rect.width; }
float Camera::pixelHeight() const { return Screen::height() * rect.height; }
Rect Camera::pixelRect() const {
    return {Screen::width() * rect.x, Screen::height() * rect.y, pixelWidth(), pixelHeight()};
}
float Camera::aspect() const {
    float h = pixelHeight();
    return h > 0 ? pixelWidth() / h : 1.0f;
}

namespace {
struct Pose {
    Vector3 pos;
    Quaternion rot;
};
Pose PoseOf(const Camera& c) {
    Transform* t = c.transform();
    if (!t) return {{0, 0, 0}, Quat::identity};
    return {t->position(), t->rotation()};
}
// The clamp keeps the half angle below 90 degrees, where the tangent has no finite value. A field
// of view of 60 gives tan(30°), about 0.577.
float TanHalf(const Camera& c) { return std::tan(Mathf::Clamp(c.fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad); }
}  // namespace

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Pose p = PoseOf(*this);
    // In perspective v.z scales the view: at 60 degrees and z = 10 the half height is about 5.77,
    // so v.y = 1 lands 5.77 above the axis and v.y = 0.5 on it.
    float hh = orthographic ? orthographicSize : TanHalf(*this) * v.z;
    Vector3 eye((v.x * 2 - 1) * hh * aspect(), (v.y * 2 - 1) * hh, v.z);
    return p.pos + p.rot * eye;
}
Vector3 Camera::WorldToViewportPoint(const Vector3& w) const {
    Pose p = PoseOf(*this);
    Vector3 eye = glm::inverse(p.rot) * (w - p.pos);
    float hh = orthographicSize;
    if (!orthographic) {
        // Moves a depth near zero away from it but keeps its sign, as hh divides below. Behind the
        // camera hh is negative, which mirrors x and y, so callers must check the returned z.
        float z = std::fabs(eye.z) < 1e-6f ? (eye.z < 0 ? -1e-6f : 1e-6f) : eye.z;
        hh = TanHalf(*this) * z;
    }
    if (std::fabs(hh) < 1e-9f) hh = 1e-9f;
    float a = aspect();
    return {eye.x / (hh * a) * 0.5f + 0.5f, eye.y / hh * 0.5f + 0.5f, eye.z};
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vector3 Camera::WorldToScreenPoint(const Vector3& w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Pose p = PoseOf(*this);
    // Rays start on the near plane, not at the eye. The perspective direction is this point minus
    // the eye, so it relies on nearClipPlane being above 0.
    Vector3 o = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    if (orthographic) return Ray(o, p.rot * Vector3(0, 0, 1));
    return Ray(o, o - p.pos);
}
Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    Pose p = PoseOf(*this);
    Matrix4x4 inv = glm::mat4_cast(glm::inverse(p.rot));
    // Undoes the pose in reverse order: translation first, then rotation. The transform's scale
    // plays no part.
    return inv * glm::translate(Matrix4x4(1.0f), -p.pos);
}
Matrix4x4 Camera::projectionMatrix() const {
    // Keeps the depth range from collapsing: near 0 and far 0 become 0.0001 and 0.0011.
    float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    float a = aspect();
    if (orthographic) {
        float hh = orthographicSize;
        return glm::orthoLH_NO(-hh * a, hh * a, -hh, hh, n, f);
    }
    return glm::perspectiveLH_NO(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad, a, n, f);
}

bool Camera::SeesBounds(const Bounds& b) const { return SeesBounds(b, worldToCameraMatrix()); }
bool Camera::SeesBounds(const Bounds& b, const Matrix4x4& view) const {
    Vector3 eye(view * Vector4(b.center, 1));
    // A sphere around the box stands in for it, so its rotation in eye space doesn't matter;
    // extents (1, 1, 1) give a radius of about 1.73.
    float r = glm::length(b.extents);
    if (eye.z + r < nearClipPlane || eye.z - r > farClipPlane) return false;
    float a = aspect();
    if (orthographic) {
        float hh = orthographicSize;
        return std::fabs(eye.x) <= hh * a + r && std::fabs(eye.y) <= hh + r;
    }
    float ty = TanHalf(*this), tx = ty * a;
    // The left side is the distance past the side plane times sqrt(1 + tx * tx), so the radius is
    // scaled alike. With tx = 1, x = 12 and z = 10, the excess of 2 culls radii below about 1.41.
    if (std::fabs(eye.x) - eye.z * tx > r * std::sqrt(1 + tx * tx)) return false;
    if (std::fabs(eye.y) - eye.z * ty > r * std::sqrt(1 + ty * ty)) return false;
    return true;
}

}  // namespace platform

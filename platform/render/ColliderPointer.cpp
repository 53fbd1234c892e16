#include "platform/render/ColliderPointer.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics2d/PointerColliderDispatch.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {
struct State {
    bool began = false, ended = false;  // pointer 0 phases the UI pass handed over this frame
    bool pressed = false;               // pointer 0 is down and its press belongs to the world
};
State& state() {
    static State s;
    return s;
}

const Touch* PointerZero() {
    for (const Touch& t : Input::touches())
        if (t.fingerId == 0) return &t;
    return nullptr;
}
}  // namespace

void ColliderPointer::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The UI pass must run first: it decides whether a press is the world's.
    EventSystem::Install();
    EventSystem::SetWorldPointerHandler([](int id, Vector2, TouchPhase phase) {
        if (id != 0) return;
        State& s = state();
        if (phase == TouchPhase::Began) s.began = true;
        else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) s.ended = true;
    });
    World::Get().AddHook(Phase::FrameStart, [] { Process(); });
}

void ColliderPointer::Process() {
    State& s = state();
    const Touch* t = PointerZero();
    bool down = s.began;
    s.began = false;
    bool ended = s.ended;
    s.ended = false;
    if (!t && !down && !s.pressed && !PointerColliderDispatch::hovered()) return;

    if (down) s.pressed = true;
    // A pointer that vanished without a release (input reset) ends its press too.
    bool up = s.pressed && (ended || !t);
    bool held = s.pressed && !up;
    if (up) s.pressed = false;

    Camera* cam = Camera::main();
    bool hasPointer = t && cam && (held || up || !EventSystem::IsPointerOverUI(0));
    Vector2 point{0, 0};
    Ray ray;
    bool use2D = false;
    if (hasPointer) {
        ray = cam->ScreenPointToRay(Vector3(t->position, 0));
        if (cam->orthographic) {
            point = Vector2(ray.origin);
            use2D = true;
        } else if (std::fabs(ray.direction.z) > 1e-6f) {
            // A perspective camera picks 2D colliders where its ray crosses the z = 0 plane.
            float along = -ray.origin.z / ray.direction.z;
            if (along >= 0) {
                point = Vector2(ray.GetPoint(along));
                use2D = true;
            }
        }
    }
    PointerColliderDispatch::Update(hasPointer, point, ray, down, held, up, use2D, true, cam ? cam->cullingMask : ~0,
                                    cam ? cam->farClipPlane : Mathf::Infinity);
}

}  // namespace platform

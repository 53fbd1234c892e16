/*
 * Turns one pointer's state for a frame into mouse callbacks on the object under it. Each Update
 * picks a target, reports a hover change, then handles press, drag and release in that order, so a
 * press and release in one frame deliver both. The hovered and pressed objects persist between
 * calls, which is how a drag or release reaches an object the pointer has left.
 */
#include "platform/physics2d/PointerColliderDispatch.h"

#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"

namespace platform {

namespace {
Ref<GameObject> gHover, gPressed;

// Callbacks may add or remove components, so the behaviours are copied into a list first and each
// is checked again just before its turn.
template <class F>
void Send(GameObject* go, F f) {
    if (!go || go->isPendingDestroy() || !go->activeInHierarchy()) return;
    std::vector<Ref<Behaviour>> list;
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (auto& r : list)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled() && !b->isPendingDestroy()) f(b);
}
}  // namespace

void PointerColliderDispatch::Update(bool hasPointer, const Vector2& worldPoint, const Ray& ray, bool down, bool held,
                                     bool up, bool use2D, bool use3D, int layerMask, float maxDistance) {
    GameObject* target = nullptr;
    if (hasPointer && use2D) {
        static std::vector<Collider2D*> hits;  // reused: this runs every frame a pointer is down
        Physics2D::PointerTargets(worldPoint, hits);
        for (Collider2D* c : hits) {
            int layer = c->gameObject()->layer();
            // The range test comes first because shifting by 32 or more is undefined.
            if (layer >= 0 && layer < 32 && ((layerMask >> layer) & 1)) {
                target = c->gameObject();
                break;
            }
        }
    }
    if (hasPointer && !target && use3D) {
        RaycastHit hit;
        if (Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask & Physics::DefaultRaycastLayers) &&
            hit.collider->isActiveAndEnabled())
            target = hit.collider->gameObject();
    }
    // Without a pointer the target is null, so the old object still gets its exit.
    if (gHover.get() != target) {
        Send(gHover.get(), [](Behaviour* b) { b->OnMouseExit(); });
        gHover = target;
        Send(target, [](Behaviour* b) { b->OnMouseEnter(); });
    }
    if (down && target) {
        gPressed = target;
        Send(target, [](Behaviour* b) { b->OnMouseDown(); });
    }
    if (held && !down && gPressed) Send(gPressed.get(), [](Behaviour* b) { b->OnMouseDrag(); });
    if (up && gPressed) {
        GameObject* p = gPressed.get();
        // Cleared before the callbacks, so they already run with no press pending.
        gPressed = nullptr;
        Send(p, [](Behaviour* b) { b->OnMouseUp(); });
        if (p == target) Send(p, [](Behaviour* b) { b->OnMouseUpAsButton(); });
    }
}

GameObject* PointerColliderDispatch::hovered() { return gHover.get(); }
void PointerColliderDispatch::Reset() {
    gHover = nullptr;
    gPressed = nullptr;
}

}  // namespace platform

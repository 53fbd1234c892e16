/*
 * Recycles a layer's pieces in LateUpdate, taking the left face of the marker's collider as the
 * limit, or the marker's position if it has no collider.
 */
#include "games/stick-bridge/LayerLoop.h"

#include "platform/physics3d/Collider.h"
#include "platform/render/Renderer.h"

namespace stick_bridge {

using namespace platform;

void LayerLoop::Start() { leftSide_ = GameObject::FindWithTag("LeftSide"); }

void LayerLoop::LateUpdate() {
    if (!leftSide_ || span <= 0) return;
    float edge = leftSide_->transform()->position().x;
    if (auto* c = leftSide_->GetComponent<Collider>()) edge = c->bounds().min().x;
    for (Transform* piece : transform()->children()) {
        auto* r = piece->gameObject()->GetComponent<Renderer>();
        if (!r || r->bounds().max().x >= edge) continue;
        Vector3 p = piece->position();
        // With a span of 30, a piece at x -20 goes to 10.
        p.x += span;
        piece->setPosition(p);
    }
}

}  // namespace stick_bridge

/*
 * Moves a background layer when the moveLayer event is raised, easing it for about a second toward
 * its share of the course's shift. Movement stores that shift before it raises the event.
 */
#include "games/stick-bridge/LayerMovement.h"

#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/Movement.h"

namespace stick_bridge {

using namespace platform;

void LayerMovement::OnEnable() {
    subscription_ = DelegateManager::moveLayer().Subscribe([this] { MoveLayer(); }, this);
}

void LayerMovement::OnDisable() {
    if (subscription_) DelegateManager::moveLayer().Unsubscribe(subscription_);
    subscription_ = 0;
}

void LayerMovement::MoveLayer() {
    const Vector3 p = transform()->position();
    // A course shift of -5 at speed 0.3 gives the layer a shift of -1.5.
    StartRoutine(MoveLayerTo(Vector3(p.x + Movement::totalMovementOfParent * speed, p.y, p.z)));
}

Routine LayerMovement::MoveLayerTo(Vector3 target) {
    float i = 0;
    while (i < 1) {
        i += Time::deltaTime();
        transform()->setPosition(Vec::Lerp(transform()->position(), target, i));
        co_await NextFrame{};
    }
    co_await NextFrame{};
}

}  // namespace stick_bridge

/*
 * Drifts a background piece left at a random speed scaled by frame time; leaving the "LeftSide"
 * trigger shifts it 35 units right and draws a new speed.
 */
#include "games/stick-bridge/BackMovement.h"

namespace stick_bridge {

using namespace platform;

void BackMovement::Start() { speed = Random::Range(0.75f, 1.25f); }

void BackMovement::Update() { transform()->Translate(Vector3(-speed * Time::deltaTime(), 0, 0), Space::World); }

void BackMovement::OnTriggerExit(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("LeftSide")) return;
    pos = transform()->position();
    pos.x += 35;
    transform()->setPosition(pos);
    speed = Random::Range(0.75f, 1.25f);
}

}  // namespace stick_bridge

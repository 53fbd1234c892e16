/*
 * Turns the first touch by a knife into two apples, a sound and a splat, then leaves the object
 * inert until its delayed destruction.
 */
#include "games/knife/Apple.h"

#include "games/knife/Circle.h"
#include "platform/core/IntMath.h"
#include "platform/physics2d/Collider2D.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"

namespace knife {

using namespace platform;

void Apple::Start() {
    rb = GetComponentInChildren<Rigidbody2D>(true);
    if (rb) rb->setIsKinematic(true);
}

void Apple::OnTriggerEnter2D(Collider2D* other) {
    if (hit_ || !other || !other->gameObject()->CompareTag("Knife")) return;
    // Set before the reward, so a second knife cannot collect again during the three seconds
    // before destruction.
    hit_ = true;
    if (auto* a = shell::AudioController::instance.get()) a->PlaySingle(appleHitSfx, 1.0f);
    // The sum stops at the integer limit instead of wrapping.
    shell::GlobalValue::SetApple(AddSaturated(shell::GlobalValue::Apple(), 2));
    transform()->SetParent(nullptr, true);
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) c->setEnabled(false);
    if (Sprite) Sprite->setEnabled(false);
    Circle::playParticle(transform()->position(), splatApple.get());
    Destroy(gameObject(), 3.0f);
}

}  // namespace knife

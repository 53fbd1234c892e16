/*
 * Drives the ground's body from the character's shared speed every frame and halts it once the run
 * is over.
 */
#include "games/toss-climb/GroundBehav.h"

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/MoveShootedCharacter.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace toss_climb {

using namespace platform;

void GroundBehav::Start() { rb = GetComponent<Rigidbody2D>(); }

void GroundBehav::Update() {
    if (!rb) return;
    // A throw's speed of 4.5 gives -4.5 here; a fall's negative speed sends the ground up.
    rb->setVelocity(ragdoll_duel::Global::GameOver ? Vector2(0, 0) : Vector2(0, -MoveShootedCharacter::speed));
}

}  // namespace toss_climb

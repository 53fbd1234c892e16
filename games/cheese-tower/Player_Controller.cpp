/*
 * Physics callbacks decide what a landing means from the piece's tag and the shared combo, then
 * either bounce, break the slice or raise the game-over flags. The slice is found through the
 * piece's parents. Results leave through statics: the controller's flags and coins, and the combo,
 * which each handled landing sets back to 0. A reset request is served in the next update.
 */
#include "games/cheese-tower/Player_Controller.h"

#include "games/cheese-tower/Cheese_Behavior.h"
#include "games/cheese-tower/Game_Controller.h"
#include "platform/core/IntMath.h"
#include "platform/physics3d/Collider.h"

namespace cheese_tower {

using namespace platform;
using EndlessManager::Game_Controller;

namespace {
// The search starts at the piece's parent, so a piece without a parent belongs to no slice.
Cheese_Behavior* SliceOf(GameObject* piece) {
    Transform* segment = piece ? piece->transform()->parent() : nullptr;
    return segment ? segment->gameObject()->GetComponentInParent<Cheese_Behavior>() : nullptr;
}
void Play(const Ref<AudioSource>& s) {
    if (s) s->Play();
}
}  // namespace

void Player_Controller::Start() {
    if (!thisRigidbody) thisRigidbody = GetComponent<Rigidbody>();
    initialPosition = transform()->position();
}

void Player_Controller::Update() {
    if (resetTrigger) {
        ResetPlayer();
        resetTrigger = false;
    }
}

void Player_Controller::OnCollisionEnter(const Collision& collision) {
    GameObject* hit = collision.gameObject;
    if (!hit) return;
    // A second contact in the same step with a piece of a slice that has just broken would find the
    // combo back at 0 and end the run; its pieces are no longer part of the tower.
    if (Cheese_Behavior* slice = SliceOf(hit); slice && slice->didExplode) return;

    if (hit->CompareTag("Cheese")) {
        // Once the run is lost, cheese no longer bounces the ball or touches the combo.
        if (Game_Controller::gameoverTrigger1) return;
        Bounce();
        // A combo of 2 only bounces and is lost; a combo of 3 goes on to break the slice.
        if (cheeseCombo < 3) {
            cheeseCombo = 0;
            return;
        }
        BlueBreakUp(hit);
    } else if (hit->CompareTag("Enemy")) {
        if (cheeseCombo < 3) {
            Game_Controller::gameoverTrigger = true;
            Game_Controller::gameoverTrigger1 = true;
            cheeseCombo = 0;
            return;
        }
        // Reached only with a combo of 3 or more, so the enemy piece acts like cheese here.
        Bounce();
        BlueBreakUp(hit);
    }
}

void Player_Controller::BlueBreakUp(GameObject* piece) {
    if (Cheese_Behavior* slice = SliceOf(piece)) {
        // Exploding also matters for later contacts: the didExplode check above makes the ball
        // ignore the slice's other pieces once the combo is 0.
        slice->Explode();
        slice->TurnCheeseColored(kBlue);
    }
    Play(cheesePerfectExplodeSound);
    cheeseCombo = 0;
}

void Player_Controller::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Diamond")) return;
    Destroy(other->gameObject());
    Game_Controller::COINS = platform::AddSaturated(Game_Controller::COINS, 1);
    Play(diamondSound);
}

void Player_Controller::Bounce() {
    // Replaces the velocity instead of adding to it, so a long fall bounces no higher than a short
    // one and sideways drift is cleared.
    if (thisRigidbody) thisRigidbody->setVelocity(Vector3(0, bounceForce, 0));
    Play(bounceSound);
}

void Player_Controller::ResetPlayer() { transform()->setPosition(initialPosition); }

}  // namespace cheese_tower

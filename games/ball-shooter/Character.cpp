/*
 * Follows the pointer sideways while keeping its own height and depth, and switches the resting
 * ball's object on and off when asked.
 */
#include "games/ball-shooter/Character.h"

#include "games/ball-shooter/MainBall.h"
#include "games/ball-shooter/Pointer.h"

namespace ball_shooter {

using namespace platform;

void Character::Awake() {
    instance = this;
    originalPosition = transform()->position();
    // Found here only if MainBall has set its instance by now; with no object, hiding and showing
    // do nothing.
    if (!mainBall && MainBall::instance) mainBall = MainBall::instance->gameObject();
}

void Character::Update() {
    if (!Pointer::instance) return;
    Vector3 p = transform()->position();
    transform()->setPosition(Vector3(Pointer::instance->transform()->position().x, p.y, p.z));
}

void Character::HideBallSprite() {
    if (mainBall) mainBall->SetActive(false);
}
void Character::ShowBallSprite() {
    if (mainBall) mainBall->SetActive(true);
}

}  // namespace ball_shooter

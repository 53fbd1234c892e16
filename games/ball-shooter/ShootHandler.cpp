/*
 * Turns the release of a shown arrow into a timed volley. The release counts just while the game
 * is running and the previous balls are gone. The routine then fixes the direction, copies the
 * active ball of the main ball for each shot and places it at the pointer. The copies go under the
 * balls container, whose child count other code uses to tell whether a volley is in flight.
 */
#include "games/ball-shooter/ShootHandler.h"

#include "games/ball-shooter/Arrow.h"
#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/Character.h"
#include "games/ball-shooter/MainBall.h"
#include "games/ball-shooter/Pointer.h"
#include "platform/input/Input.h"

namespace ball_shooter {

using namespace platform;

namespace {
// Clears the shooting flag however the volley ends (finished, stopped, or its owner gone).
struct ShootingFlag {
    Ref<ShootHandler> owner;
    // Runs when the coroutine's frame is destroyed, so the flag is cleared even if the routine
    // never reaches its last line.
    ~ShootingFlag() {
        if (owner) owner->isShooting = false;
    }
};

GameObject* ShotTemplate() {
    MainBall* main = MainBall::instance;
    if (!main || !main->gameObject()->activeInHierarchy()) return nullptr;
    // Looks through direct children for the active one named "Ball", so the name is part of the
    // contract.
    for (Transform* c : main->transform()->children())
        if (c->gameObject()->name() == "Ball" && c->gameObject()->activeInHierarchy()) return c->gameObject();
    return nullptr;
}
}  // namespace

void ShootHandler::Awake() { instance = this; }

void ShootHandler::Update() {
    if (!BGameManager::instance || BGameManager::instance->gameState != BGameManager::GameState::game) return;
    if (!Input::GetMouseButtonUp(0) || !Arrow::instance || !Arrow::instance->isShowing) return;
    if (BallsContainer::instance && BallsContainer::instance->childCount() > 0) return;
    // The handle is kept so that Reset can stop a volley halfway.
    volley_ = StartRoutine(ShootBalls());
}

Routine ShootHandler::ShootBalls() {
    if (isShooting) co_return;
    ballsToShoot = ammos;
    isShooting = true;
    ShootingFlag flag{this};
    // Read once, so turning the pointer during the volley does not bend the later shots.
    Quaternion direction = Pointer::instance ? Pointer::instance->lastRotation : Quat::identity;
    for (int i = 0; i < ammos; ++i) {
        // Looked up again for each shot, because the ball or its parent may have changed during
        // the wait; a missing piece ends the volley early.
        GameObject* source = ShotTemplate();
        if (!source || !Pointer::instance || !BallsContainer::instance) break;
        Vector3 at = Pointer::instance->transform()->position();
        at.z = 0;
        GameObject* copy = Instantiate(source, at, Quat::identity, BallsContainer::instance->transform());
        if (Ball* ball = copy ? copy->GetComponent<Ball>() : nullptr) ball->Shoot(direction);
        --ballsToShoot;
        // With 3 balls and a ratio of 0.1, shots leave at about 0, 0.1 and 0.2 seconds, and the
        // routine ends after one more pause.
        co_await WaitForSeconds{shootRatio};
    }
    if (Character::instance) Character::instance->HideBallSprite();
    isShooting = false;
}

void ShootHandler::Reset() {
    if (volley_) StopRoutine(volley_);
    volley_ = {};
    isShooting = false;
    // The next game starts with a single ball.
    ammos = 1;
}

}  // namespace ball_shooter

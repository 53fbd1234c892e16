/*
 * Turns the aim by the sideways drag and, after a volley, slides the pointer to the landed ball.
 * DragHandler updates first, so the movement read here belongs to the current frame.
 */
#include "games/ball-shooter/Pointer.h"

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/BottomBound.h"
#include "games/ball-shooter/Character.h"
#include "games/ball-shooter/DragHandler.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace ball_shooter {

using namespace platform;

void Pointer::Awake() { instance = this; }

void Pointer::Update() {
    DragHandler* drag = DragHandler::instance;
    if (drag && drag->isDragging) {
        float delta = drag->DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis() * rotationSensibility;
        // Wrapping keeps the angle from 0 up to 360, so a turn of -10 from 0 becomes 350.
        float candidate = Mathf::Repeat(transform()->eulerAngles().z + delta, 360.0f);
        Quaternion q = Quat::AngleAxis(candidate, Vector3(0, 0, 1));
        // q.z is the sine of half the angle, about 0.087 for both 10 and 350 degrees, so one test
        // limits both sides.
        if (q.z < rotationLimit) transform()->setRotation(q);
        lastRotation = transform()->rotation();
    } else {
        // The aim springs back to upright, while lastRotation keeps the last dragged one.
        transform()->setRotation(Quat::identity);
    }
}

Routine Pointer::MoveToBall(Ball* landed) {
    Ref<Ball> ball = landed;
    while (ball && ball->rigidBody) {
        float bx = ball->rigidBody->position().x;
        Vector3 p = transform()->position();
        // Exact comparison works because MoveTowards lands on its target without overshooting.
        if (p.x == bx) break;
        transform()->setPosition(Vec::MoveTowards(p, Vector3(bx, p.y, p.z), moveToPointerVelocity * Time::deltaTime()));
        co_await WaitForEndOfFrame{};
    }
    // These steps also run if the ball vanished on the way, so the return is still reported.
    if (Character::instance) Character::instance->ShowBallSprite();
    if (BottomBound::instance) BottomBound::instance->firstBallReturnedToPointer = true;
    if (ball) ball->DestroyBall();
}

}  // namespace ball_shooter

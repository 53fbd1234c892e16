/*
 * Start records the depth gap between camera and ball, and Update, only while the state is
 * Playing, eases the camera towards the ball's x and forward along z. After a revive the manager
 * calls MoveToCenter, which brings x back to 0 in a routine of its own.
 */
#include "games/path-runner/CameraController.h"

#include <cmath>

#include "games/path-runner/GameManager1.h"
#include "games/path-runner/PlayerController.h"

namespace path_runner {

using namespace platform;

void CameraController::Start() {
    PlayerController* ball = PlayerController::Instance.get();
    if (!ball) return;
    originalZDistance = std::fabs(std::fabs(transform()->position().z) - std::fabs(ball->transform()->position().z));
}

void CameraController::Update() {
    GameManager1* gm = GameManager1::Instance.get();
    PlayerController* ball = PlayerController::Instance.get();
    if (!gm || !ball || gm->GameState() != GameState1::Playing) return;
    const Vector3 cam = transform()->position();
    const Vector3 b = ball->transform()->position();
    const float dx = b.x - cam.x;
    const float dz = b.z - cam.z;
    // The z step is an absolute difference, so the target never lies behind the camera: with a
    // starting gap of 10 and the ball now 12 ahead, it is 2 forward.
    const Vector3 target = cam + Vector3(dx, 0, std::fabs(originalZDistance - std::fabs(dz)));
    transform()->setPosition(Vec::SmoothDamp(cam, target, velocity, smoothTime, Mathf::Infinity, Time::deltaTime()));
}

void CameraController::MoveToCenter() { StartRoutine(MoveXToZero()); }

Routine CameraController::MoveXToZero() {
    GameManager1* gm = GameManager1::Instance.get();
    const float duration = gm ? gm->moveToCenterTime : 1;
    const float startX = transform()->position().x;
    float t = 0;
    while (t < duration) {
        t += Time::deltaTime();
        // The position is read afresh each frame and only x is replaced, so y and z keep whatever
        // they hold by then.
        Vector3 p = transform()->position();
        p.x = Mathf::Lerp(startX, 0, duration > 0 ? t / duration : 1);
        transform()->setPosition(p);
        co_await NextFrame{};
    }
}

}  // namespace path_runner

/*
 * Keeps an eye container on the body and turns it towards a target angle, with a short blink
 * before each new turn. Awake records the resting positions that ResetEyes restores, so it must
 * run before OnEnable. Update does the following and easing; the other methods only change the
 * target, the visibility or the offsets.
 */
#include "games/circle-hop/Eye.h"

#include "games/circle-hop/GameManager.h"

namespace circle_hop::Pellory {

using namespace platform;

void Eye::Awake() {
    if (eye) initEyePos = eye->localPosition();
    if (eyeIn) initEyeInPos = eyeIn->localPosition();
}

void Eye::OnEnable() { SetUpInitProperties(); }

void Eye::SetUpInitProperties() {
    if (eyeContainer) eyeContainer->gameObject()->SetActive(true);
    ResetEyes();
    targetRotation = Quaternion(1, 0, 0, 0);
}

void Eye::ResetEyes() {
    if (eye && eye->localPosition() != initEyePos) eye->setLocalPosition(initEyePos);
    if (eyeIn && eyeIn->localPosition() != initEyeInPos) eyeIn->setLocalPosition(initEyeInPos);
}

void Eye::Update() {
    if (!eyeContainer) return;
    const Vector3 body = transform()->position();
    const Vector3 own = eyeContainer->position();
    // Only x and y follow the body; the container keeps its own depth.
    eyeContainer->setPosition(Vector3(body.x, body.y, own.z));
    eyeContainer->setRotation(Quat::Lerp(eyeContainer->rotation(), targetRotation, Time::deltaTime() * smooth));
}

void Eye::BlinkThenRotate() {
    ResetEyes();
    if (eyeContainer) eyeContainer->gameObject()->SetActive(false);
    StartRoutine(WaitAndRotate());
}

Routine Eye::WaitAndRotate() {
    co_await WaitForSeconds{0.08f};
    GameManager* gm = GameManager::instance.get();
    // If the run ends during the blink, the eye stays hidden.
    if (gm && gm->IsGameOver) co_return;
    if (!eyeContainer) co_return;
    eyeContainer->gameObject()->SetActive(true);
    // Steps from the current angle and not from the previous target: at 10 degrees with a step of
    // 30 the target is -20, and any unfinished turn is dropped.
    targetZ = eyeContainer->eulerAngles().z - stepAngle;
    targetRotation = Quat::Euler(0, 0, targetZ);
}

void Eye::EyeInCenter() {
    if (eye) eye->setLocalPosition(Vector3(0, 0, initEyePos.z));
    if (eyeIn) eyeIn->setLocalPosition(Vector3(0, 0, initEyeInPos.z));
}

void Eye::DeActive() {
    if (eyeContainer) eyeContainer->gameObject()->SetActive(false);
}

}  // namespace circle_hop::Pellory

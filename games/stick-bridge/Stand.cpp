/*
 * Recycles a stand that meets the left-edge trigger: it goes beyond the last one, gets a new width
 * and sometimes a cherry, then eases into place over about a second. lastStandXPosition in
 * GameManager is shared, so each recycle builds on the one before.
 */
#include "games/stick-bridge/Stand.h"

#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/Movement.h"
#include "games/stick-bridge/UIManager1.h"

namespace stick_bridge {

using namespace platform;

void Stand::Start() {
    targetPosition = transform()->localPosition();
    gameManager = GameManager::Find();
}

void Stand::Update() {
    if (!canMove) return;
    if (targetPosition.x - tempPos.x > -0.1f) {
        targetPosition.x -= 70 * Time::deltaTime();
        transform()->setLocalPosition(targetPosition);
        return;
    }
    canMove = false;
    isAllisWell = false;
}

void Stand::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("LeftSide") || !gameManager) return;
    // isAllisWell blocks a second recycle until the stand is in place; the half second holds even
    // if the flag is cleared sooner.
    if (Time::time() - time < 0.5f || isAllisWell) return;
    isAllisWell = true;
    time = Time::time();
    const bool tutorial = UIManager1::instance && UIManager1::instance->isTutorial;
    // The upper bound is left out, so gaps are 4 to 7. From 20 with gap 6 the shared position
    // becomes 26, and the stand starts at 36 and eases back to 26.
    const float gap = tutorial ? 12.0f : static_cast<float>(Random::Range(4, 8));
    gameManager->lastStandXPosition += gap;
    Vector3 p = transform()->localPosition();
    p.x = gameManager->lastStandXPosition + 10;
    transform()->setLocalPosition(p);
    tempPos = Vector3(p.x - 10, p.y, p.z);
    if (!tutorial) transform()->setLocalScale(Vector3(static_cast<float>(Random::Range(3, 5)), 10, 1));
    // The drawn gap decides: the stored positions carry float error (30.8 + 5 - 30.8 > 5).
    if (!canMove && gap > 5) gameManager->GenrateCherry(gap);
    StartRoutine(StandMovement());
    if (tutorial && parentObject) parentObject->TutorialStart();
}

Routine Stand::StandMovement() {
    float i = 0;
    targetPosition = transform()->localPosition();
    while (i < 1) {
        i += Time::deltaTime();
        if (!gameManager) co_return;
        targetPosition.x = Mathf::Lerp(targetPosition.x, gameManager->lastStandXPosition, i);
        transform()->setLocalPosition(targetPosition);
        co_await NextFrame{};
    }
    isAllisWell = false;
}

}  // namespace stick_bridge

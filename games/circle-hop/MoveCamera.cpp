/*
 * Moves the camera with the player at the distance GameManager measured, and shakes it vertically
 * after game over. LateUpdate does both, choosing by IsGameOver; ShakeCamera only loads the values
 * it uses.
 */
#include "games/circle-hop/MoveCamera.h"

#include "games/circle-hop/GameManager.h"

namespace circle_hop::Pellory {

using namespace platform;

void MoveCamera::Start() {
    gameManager = GameManager::instance.get();
    if (!gameManager || !gameManager->Player) {
        setEnabled(false);
        return;
    }
    orgPos = transform()->position();
    lastX = gameManager->Player->transform()->position().x;
}

void MoveCamera::DeclareMethods(Methods& m) { m.Add("ShakeCamera", &MoveCamera::ShakeCamera); }

void MoveCamera::LateUpdate() {
    if (!gameManager) return;
    Transform* t = transform();
    const bool over = gameManager->IsGameOver;
    if (!over && gameManager->Player) {
        const float px = gameManager->Player->transform()->position().x;
        // lastX is the farthest x reached, so a step back leaves the camera still.
        if (px >= lastX) {
            const Vector3 p = t->position();
            t->setPosition(Vector3(px + gameManager->Delta, p.y, p.z));
            lastX = px;
        }
    }
    if (over && shakeIntensity > 0) {
        const Vector3 p = t->position();
        // Offsetting from orgPos.y, not from the current y, stops the shakes adding up into a
        // drift.
        t->setPosition(Vector3(p.x, orgPos.y + (Random::insideUnitSphere() * shakeIntensity).y, p.z));
        // The decay is per frame: an intensity of 0.5 with a decay of 0.25 gives two shaken
        // frames.
        shakeIntensity -= shakeDecay;
    }
    if (!over) {
        const Vector3 p = t->position();
        t->setPosition(Vector3(p.x, orgPos.y, p.z));
    }
}

void MoveCamera::ShakeCamera() {
    orgPos = transform()->position();
    shakeDecay = shakeDecayValue;
    shakeIntensity = shakeIntensityValue;
}

}  // namespace circle_hop::Pellory

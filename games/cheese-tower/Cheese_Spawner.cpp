/*
 * Tops up the tower from its own child count, turns it with the pointer and clears it on request.
 * Slices that detach themselves lower the count, and Update answers with new ones below the last
 * child. The shared score decides which template list a new slice comes from, and the static
 * resetTrigger lets other classes ask for a clean tower.
 */
#include "games/cheese-tower/Cheese_Spawner.h"

#include "games/cheese-tower/Game_Controller.h"
#include "platform/input/Input.h"

namespace cheese_tower {

using namespace platform;
using EndlessManager::Game_Controller;

void Cheese_Spawner::Start() { pressedPos = actualPos = Vector3(0, 0, 0); }

void Cheese_Spawner::Update() {
    if (transform()->childCount() < initialCheeses) SpawnCheese(GetSpawningPosition());
    if (Game_Controller::gameState == Game_Controller::GameState::GAME) ControlRotation();
    if (resetTrigger) {
        ResetCheeses();
        resetTrigger = false;
    }
}

Vector3 Cheese_Spawner::GetSpawningPosition() const {
    const int n = transform()->childCount();
    if (n == 0) return Vector3(0, initialYSpawn, 0);
    // Relies on child order: the last child is the lowest slice. With that one at -4 and a
    // distance of 2, the next goes to -6.
    return Vector3(0, transform()->GetChild(n - 1)->position().y - distanceBetweenCheeses, 0);
}

void Cheese_Spawner::SpawnCheese(const Vector3& spawnPos) {
    if (cheesePrefabs.empty()) {
        if (!reportedEmpty_) Log::Warn("Cheese_Spawner: no slice templates; the tower stays as it is");
        reportedEmpty_ = true;
        return;
    }
    int index = Random::Range(0, static_cast<int>(cheesePrefabs.size()));
    // (0, r, 0, 1) normalised: a turn about y by 2·atan(r), between 0 and about 145 degrees.
    const float r = Random::Range(0.0f, Mathf::PI);
    Quaternion rotation = Quat::Normalize(Quaternion(1, 0, r, 0));
    // The first slice of a tower is fixed, template 0 without a turn, so a run starts from a known
    // layout.
    if (transform()->childCount() == 0) {
        index = 0;
        rotation = Quat::identity;
    }
    GameObject* original = nullptr;
    // From this score on, the index is drawn again for the enemy list, since the two lists may
    // differ in length. This also replaces the fixed index of a first slice, so the score should
    // be back at zero before a tower is rebuilt.
    if (Game_Controller::SCORE >= startSpawningEnemiesAt) {
        if (cheeseEnemiesPrefabs.empty()) {
            if (!reportedEmpty_) Log::Warn("Cheese_Spawner: no enemy slice templates; the tower stays as it is");
            reportedEmpty_ = true;
            return;
        }
        index = Random::Range(0, static_cast<int>(cheeseEnemiesPrefabs.size()));
        original = cheeseEnemiesPrefabs[static_cast<size_t>(index)];
    } else {
        original = cheesePrefabs[static_cast<size_t>(index)];
    }
    if (!original) return;
    Instantiate(original, spawnPos, rotation, transform());
}

void Cheese_Spawner::ControlRotation() {
    // Negated so that the tower follows the finger: a drag 10 pixels to the right gives -10 * 0.4,
    // a turn of -4 degrees.
    const Vector3 pointer = -Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        pressedPos = actualPos = pointer;
    } else if (Input::GetMouseButton(0)) {
        actualPos = pointer;
        transform()->Rotate(Vector3(0, (actualPos.x - pressedPos.x) * angleModifier, 0), Space::Self);
        // Moves the reference point along, so each frame applies only its own movement and not the
        // whole drag again.
        pressedPos = actualPos;
    }
    if (Input::GetMouseButtonUp(0)) pressedPos = actualPos;
}

void Cheese_Spawner::ResetCheeses() {
    // Loops over a copy, because destroying children may change the list being walked.
    for (Transform* child : std::vector<Transform*>(transform()->children())) Destroy(child->gameObject());
}

}  // namespace cheese_tower

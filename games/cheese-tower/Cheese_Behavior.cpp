/*
 * Watches in the physics step for the ball to pass below the slice, then scores it and breaks it
 * up. Passing raises the shared combo, the combo sets the points, and the slice is detached,
 * scheduled for destruction and split into thrown pieces. didExplode keeps the physics step from
 * handling the same slice twice.
 */
#include "games/cheese-tower/Cheese_Behavior.h"

#include "games/cheese-tower/Cheese_Spawner.h"
#include "games/cheese-tower/Game_Controller.h"
#include "games/cheese-tower/Perfect_Sounds_Manager.h"
#include "games/cheese-tower/Player_Controller.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace cheese_tower {

using namespace platform;

namespace {
// The piece of each segment that has one, in child order.
template <class F>
void ForEachPiece(Transform* slice, F&& f) {
    // Walks a copy of the child list, so a callback that changes the hierarchy cannot upset the
    // loop.
    for (Transform* segment : std::vector<Transform*>(slice->children()))
        if (segment->childCount() > 0) f(segment->GetChild(0));
}
}  // namespace

void Cheese_Behavior::Start() {
    // The player comes from the spawner above the slice, so this lookup needs the slice to be
    // still attached. With no player, FixedUpdate does nothing.
    if (auto* spawner = GetComponentInParent<Cheese_Spawner>()) player = spawner->player;
}

void Cheese_Behavior::FixedUpdate() {
    if (!player || didExplode) return;
    if (player->position().y < transform()->position().y - 1) {
        Perfect_Sounds_Manager::playPerfectSoundTrigger = true;
        // Raised before Explode, because ManageScore reads it: from a combo of 0, two slices
        // passed in a row give 2 and then 4 points.
        Player_Controller::cheeseCombo += 1;
        Explode();
        didExplode = true;
    }
}

void Cheese_Behavior::Explode() {
    didExplode = true;
    // Keeps the world position while leaving the tower. The spawner counts its children, so this
    // also makes room for a new slice at the bottom.
    transform()->SetParent(nullptr, true);
    ManageScore();
    // The one-second delay leaves the pieces time to fly before they go with their parent.
    Destroy(gameObject(), 1.0f);
    SplitCheese();
}

void Cheese_Behavior::ManageScore() { EndlessManager::Game_Controller::SCORE += Player_Controller::cheeseCombo * 2; }

void Cheese_Behavior::DisableMeshColliders() {
    ForEachPiece(transform(), [](Transform* piece) {
        if (auto* c = piece->gameObject()->GetComponent<Collider>()) c->setIsTrigger(true);
    });
}

void Cheese_Behavior::AddRigidbodies() {
    ForEachPiece(transform(), [](Transform* piece) {
        if (!piece->gameObject()->GetComponent<Rigidbody>()) piece->gameObject()->AddComponent<Rigidbody>();
    });
}

// The order matters: colliders become triggers before the bodies are added, so the pieces do not
// knock against each other or the ball, and ThrowPart skips a piece that has no body yet.
void Cheese_Behavior::SplitCheese() {
    DisableMeshColliders();
    AddRigidbodies();
    ForEachPiece(transform(), [this](Transform* piece) { ThrowPart(piece); });
}

void Cheese_Behavior::ThrowPart(Transform* cheesePart) {
    if (!cheesePart) return;
    auto* body = cheesePart->gameObject()->GetComponent<Rigidbody>();
    auto* collider = cheesePart->gameObject()->GetComponent<Collider>();
    if (!body || !collider) return;
    // Pushes outward from the slice's centre, and harder for pieces further out: a piece centred
    // 0.5 along x gets a force of 100 at a magnitude of 200.
    body->AddForce((collider->bounds().center - transform()->position()) * forceMagnitude);
}

void Cheese_Behavior::TurnCheeseColored(const Color& c) {
    ForEachPiece(transform(), [&c](Transform* piece) {
        if (auto* r = piece->gameObject()->GetComponent<Renderer>())
            if (Material* m = r->material()) m->color = c;
    });
}

void Cheese_Behavior::DeclareMethods(Methods& m) {
    m.Add("Explode", &Cheese_Behavior::Explode);
    m.Add("ManageScore", &Cheese_Behavior::ManageScore);
    m.Add("DisableMeshColliders", &Cheese_Behavior::DisableMeshColliders);
    m.Add("AddRigidbodies", &Cheese_Behavior::AddRigidbodies);
    m.Add("SplitCheese", &Cheese_Behavior::SplitCheese);
}

}  // namespace cheese_tower

/*
 * Reports the foot's ground contacts to the fighter that owns it, found through the parent object.
 * At start, player two's foot in mode 1 replaces this component with an AiController. That one
 * reports the same contacts itself, so the fighter still learns when its foot is down.
 */
#include "games/ragdoll-duel/CreatePollygonCollider.h"

#include "games/ragdoll-duel/AiController.h"
#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/store/Store.h"

namespace ragdoll_duel {

using namespace platform;

FighterController* CreatePollygonCollider::FighterOf(const Component* part) {
    Transform* root = part->transform()->parent();
    if (!root) return nullptr;
    switch (SideOf(root->gameObject())) {
        case Side::One: return root->gameObject()->GetComponent<KVPlayerController>();
        case Side::Two: return root->gameObject()->GetComponent<PlayerTwoController>();
        case Side::None: break;
    }
    return nullptr;
}

bool CreatePollygonCollider::IsForeground(const Collision2D& c) {
    return c.gameObject && c.gameObject->CompareTag("ForeGround");
}

void CreatePollygonCollider::Start() {
    Transform* root = transform()->parent();
    // With no stored mode the default of 1 applies, so the computer plays player two.
    if (root && SideOf(root->gameObject()) == Side::Two && Store::GetInt("mode", 1) == 1) {
        gameObject()->AddComponent<AiController>();
        Destroy(this);
    }
}

void CreatePollygonCollider::OnCollisionStay2D(const Collision2D& c) {
    if (!IsForeground(c)) return;
    // Stay repeats while the contact lasts, which is harmless: FootContact stores each collider
    // pair once.
    if (FighterController* f = FighterOf(this)) f->FootContact(c.otherCollider, c.collider, true);
}

void CreatePollygonCollider::OnCollisionExit2D(const Collision2D& c) {
    if (!IsForeground(c)) return;
    if (FighterController* f = FighterOf(this)) f->FootContact(c.otherCollider, c.collider, false);
}

}  // namespace ragdoll_duel

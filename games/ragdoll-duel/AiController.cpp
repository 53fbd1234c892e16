/*
 * Turns the foot's ground contacts into pushes at random moments. A landing or a long enough rest
 * goes through Schedule, which starts the routine that waits and then calls Push on the parent's
 * PlayerTwoController. Stay and exit also report the contact to that controller, whose kick adds
 * its launch force only while a contact is held.
 */
#include "games/ragdoll-duel/AiController.h"

#include "games/ragdoll-duel/CreatePollygonCollider.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "platform/physics2d/Physics2D.h"

namespace ragdoll_duel {

using namespace platform;

namespace {
PlayerTwoController* PlayerTwo(const Component* part) {
    Transform* root = part->transform()->parent();
    return root ? root->gameObject()->GetComponent<PlayerTwoController>() : nullptr;
}
}  // namespace

void AiController::DeclareMethods(Methods& m) { m.Add("JumpRandomly", &AiController::JumpRandomly); }

void AiController::OnCollisionEnter2D(const Collision2D& c) {
    if (CreatePollygonCollider::IsForeground(c)) Schedule();
}

void AiController::Schedule() {
    // Counted before the wait starts, so the stay callback sees a push on its way and does not add
    // another.
    ++pending_;
    StartRoutine(JumpRandomly());
}

void AiController::OnCollisionStay2D(const Collision2D& c) {
    if (!CreatePollygonCollider::IsForeground(c)) return;
    if (auto* p = PlayerTwo(this)) p->FootContact(c.otherCollider, c.collider, true);
    // Resting: no push to come, and the last one did not lift the foot within a kick.
    if (Global::GameStart && pending_ == 0 && Time::unscaledTime() - lastPush_ >= FighterController::kKickSeconds)
        Schedule();
}

void AiController::OnCollisionExit2D(const Collision2D& c) {
    if (!CreatePollygonCollider::IsForeground(c)) return;
    if (auto* p = PlayerTwo(this)) p->FootContact(c.otherCollider, c.collider, false);
}

Routine AiController::JumpRandomly() {
    co_await WaitForSecondsRealtime{Random::Range(0.0f, kMaxDelay)};
    --pending_;
    // The rest check measures from here: after a push at 10.0 s, a resting foot schedules again
    // from 10.3 s.
    lastPush_ = Time::unscaledTime();
    if (auto* p = PlayerTwo(this)) p->Push();
}

}  // namespace ragdoll_duel

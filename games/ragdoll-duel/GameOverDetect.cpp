#include "games/ragdoll-duel/GameOverDetect.h"

#include <algorithm>
#include <cmath>

#include "games/ragdoll-duel/FighterController.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/SlowTimeHandler.h"

namespace ragdoll_duel {

using namespace platform;

namespace {
// Seconds between the part's first touch and the step's end: the deepest point's depth over the speed
// it came in at along the surface's normal. A point not yet in (a contact made ahead of the touch) gives
// a negative time.
float TouchedBefore(const Collision2D& c) {
    float best = -1e30f;
    for (const ContactPoint2D& p : c.contacts) {
        const float speed = std::max(c.relativeVelocity.x * p.normal.x + c.relativeVelocity.y * p.normal.y, 1e-3f);
        best = std::max(best, -p.separation / speed);
    }
    return c.contacts.empty() ? 0.0f : best;
}
// Touches closer in time than this are the same instant: fighters moving as mirror images stay within
// a few micrometres of each other's mirror, a few microseconds at the speeds they fall at.
constexpr float kSameInstant = 1e-5f;
}  // namespace

// A new round: nothing of an earlier scene's step is left to decide.
void GameOverDetect::Start() { deciding_ = false; }

void GameOverDetect::OnCollisionEnter2D(const Collision2D& c) {
    // A round end, or another part touching in the step that brought it.
    if ((!Global::GameStart && !deciding_) || !c.gameObject || !c.gameObject->CompareTag("ForeGround")) return;
    Transform* parent = transform()->parent();
    Transform* root = parent ? parent->parent() : nullptr;
    if (!root || Done) return;
    const Side side = SideOf(root->gameObject());
    if (side == Side::None) return;
    const bool one = side == Side::One;

    Done = true;
    HitPoint = c.contacts.empty() ? Vector2(transform()->position()) : c.contacts[0].point;
    if (!deciding_) {
        Global::GameStart = false;
        deciding_ = true;
        fallenOne_ = fallenTwo_ = false;
        touchedOne_ = touchedTwo_ = -1e30f;
        StartRoutine(Decide());
    }
    (one ? fallenOne_ : fallenTwo_) = true;
    float& touched = one ? touchedOne_ : touchedTwo_;
    touched = std::max(touched, TouchedBefore(c));
    if (Ps) Instantiate(Ps.get(), Vector3(HitPoint, transform()->position().z), transform()->rotation());
    if (auto* fighter = root->gameObject()->GetComponent<FighterController>()) fighter->Fall();
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* slow = cam ? cam->GetComponent<SlowTimeHandler>() : nullptr) {
        slow->done = false;
        slow->SlowMotion = true;
    }
}

Routine GameOverDetect::Decide() {
    // After the step's last contact callback.
    co_await WaitForFixedUpdate{};
    deciding_ = false;
    GameObject* cam = GameObject::Find("Main Camera");
    auto* scoring = cam ? cam->GetComponent<ScoringSystem>() : nullptr;
    if (!scoring) co_return;
    if (fallenOne_ && fallenTwo_ && std::fabs(touchedOne_ - touchedTwo_) <= kSameInstant) scoring->NP();
    else if (fallenOne_ && (!fallenTwo_ || touchedOne_ > touchedTwo_)) scoring->PlayerTwoWinRound();
    else scoring->PlayerOneWinRound();
}

}  // namespace ragdoll_duel

#include "games/ragdoll-duel/GameOverDetect.h"

#include "games/ragdoll-duel/FighterController.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/SlowTimeHandler.h"

namespace ragdoll_duel {

using namespace platform;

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
        StartRoutine(Decide());
    }
    (one ? fallenOne_ : fallenTwo_) = true;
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
    if (fallenOne_ && fallenTwo_) scoring->NP();
    else if (fallenOne_) scoring->PlayerTwoWinRound();
    else scoring->PlayerOneWinRound();
}

}  // namespace ragdoll_duel

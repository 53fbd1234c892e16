#include "games/ragdoll-duel/GameOverDetect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/ragdoll-duel/FighterController.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/SlowTimeHandler.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"

namespace ragdoll_duel {

using namespace platform;

namespace {
bool Foreground(const std::vector<Collider2D*>& hits) {
    for (Collider2D* c : hits)
        if (c && c->gameObject()->CompareTag("ForeGround")) return true;
    return false;
}
}  // namespace

bool GameOverDetect::NearForeground(float margin) const {
    Transform* t = transform();
    Vector3 scale = t->lossyScale();
    float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (auto* circle = GetComponent<CircleCollider2D>()) {
        Vector2 centre = Vector2(t->TransformPoint(Vector3(circle->offset(), 0)));
        return Foreground(Physics2D::OverlapCircleAll(centre, circle->radius() * grow + margin));
    }
    if (auto* box = GetComponent<BoxCollider2D>()) {
        Vector2 centre = Vector2(t->TransformPoint(Vector3(box->offset(), 0)));
        Vector2 size(box->size().x * std::fabs(scale.x) + 2 * margin, box->size().y * std::fabs(scale.y) + 2 * margin);
        return Foreground(Physics2D::OverlapBoxAll(centre, size, t->eulerAngles().z));
    }
    return false;
}

bool GameOverDetect::SideNearForeground(bool one, float margin) {
    for (GameOverDetect* d : GameObject::FindObjectsOfType<GameOverDetect>()) {
        Transform* parent = d->transform()->parent();
        Transform* root = parent ? parent->parent() : nullptr;
        if (!root) continue;
        const std::string& name = root->gameObject()->name();
        bool isOne = name.find("One") != std::string::npos;
        if (isOne == one && (isOne || name.find("Two") != std::string::npos) && d->NearForeground(margin)) return true;
    }
    return false;
}

// A new round: nothing of an earlier scene's step is left to decide.
void GameOverDetect::Start() { deciding_ = false; }

void GameOverDetect::OnCollisionEnter2D(const Collision2D& c) {
    // A round end, or another part touching in the step that brought it.
    if ((!Global::GameStart && !deciding_) || !c.gameObject || !c.gameObject->CompareTag("ForeGround")) return;
    Transform* parent = transform()->parent();
    Transform* root = parent ? parent->parent() : nullptr;
    if (!root || Done) return;
    const std::string& name = root->gameObject()->name();
    bool one = name.find("One") != std::string::npos;
    bool two = !one && name.find("Two") != std::string::npos;
    if (!one && !two) return;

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
    // After the step's last contact callback, and the steps of the draw's margin.
    for (int step = 0; step <= kDrawSteps; ++step) co_await WaitForFixedUpdate{};
    deciding_ = false;
    GameObject* cam = GameObject::Find("Main Camera");
    auto* scoring = cam ? cam->GetComponent<ScoringSystem>() : nullptr;
    if (!scoring) co_return;
    // The other side as good as down (a part within a hair of the foreground) is a draw too: mirrored
    // play parts the two by no more than the solver's order does.
    if (fallenOne_ != fallenTwo_ && SideNearForeground(!fallenOne_, kDrawMargin)) fallenOne_ = fallenTwo_ = true;
    if (fallenOne_ && fallenTwo_) scoring->NP();
    else if (fallenOne_) scoring->PlayerTwoWinRound();
    else scoring->PlayerOneWinRound();
}

}  // namespace ragdoll_duel

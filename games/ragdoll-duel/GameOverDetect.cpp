#include "games/ragdoll-duel/GameOverDetect.h"

#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/SlowTimeHandler.h"
#include "platform/physics2d/Physics2D.h"

namespace ragdoll_duel {

using namespace platform;

void GameOverDetect::OnCollisionEnter2D(const Collision2D& c) {
    if (!Global::GameStart || !c.gameObject || !c.gameObject->CompareTag("ForeGround")) return;
    Transform* parent = transform()->parent();
    Transform* root = parent ? parent->parent() : nullptr;
    if (!root || Done) return;
    const std::string& name = root->gameObject()->name();
    bool one = name.find("One") != std::string::npos;
    bool two = !one && name.find("Two") != std::string::npos;
    if (!one && !two) return;

    Done = true;
    Global::GameStart = false;
    if (Ps) {
        Vector3 at = transform()->position();
        if (!c.contacts.empty()) at = Vector3(c.contacts[0].point.x, c.contacts[0].point.y, at.z);
        Instantiate(Ps.get(), at, transform()->rotation());
    }
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* scoring = cam ? cam->GetComponent<ScoringSystem>() : nullptr) {
        if (one) scoring->PlayerTwoWinRound();
        else scoring->PlayerOneWinRound();
    }
    if (auto* slow = cam ? cam->GetComponent<SlowTimeHandler>() : nullptr) {
        slow->done = false;
        slow->SlowMotion = true;
    }
}

}  // namespace ragdoll_duel

/*
 * Flies a hook head out to a fixed point and back to its thrower, carrying home what it caught.
 * StartHook fixes the target, Update moves the head each frame, and HookCatch or HookCatchNull
 * turns it round early. The shared timer holds the phase: 0 is outbound, anything above is the
 * return.
 */
#include "games/hook-arena/OnHook.h"

#include "games/hook-arena/Controll.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/LineRenderer.h"

namespace hook_arena {

using namespace platform;

void OnHook::StartHook(int tm) {
    team = tm;
    if (GameObject* h = hook.get()) {
        h->setName("team" + std::to_string(tm));
        h->setTag("Hook");
    }
    // World position fixed at the throw, so the thrower turning or walking later does not move it.
    // At the default 40 units a second the 30-unit range takes about 0.75 s.
    targetVector = transform()->position() + transform()->forward() * maxDist;
}

void OnHook::Update() {
    GameObject* thrower = Player.get();
    if (!thrower) {
        Destroy(gameObject());
        return;
    }
    transform()->setPosition(thrower->transform()->position());
    auto* ctl = thrower->GetComponent<Controll>();
    if (!ctl || ctl->isPendingDestroy()) return;
    GameObject* head = hook.get();
    if (!head) return;
    const float dt = Time::deltaTime();
    if (GameObject* c = chain.get())
        if (auto* line = c->GetComponent<LineRenderer>()) {
            line->SetPosition(0, thrower->transform()->position() + Vector3(0, 1.5f, 0));
            line->SetPosition(1, head->transform()->position() + Vector3(0, 1.5f, 0));
        }
    Transform* ht = head->transform();
    if (timer == 0) {
        ht->setPosition(Vec::MoveTowards(ht->position(), targetVector, speed * dt));
        if (glm::length(ht->position() - targetVector) < 0.001f) timer = 0.01f;
    } else {
        timer += dt;
        // The timer enters this phase at 0.01, so the head rests briefly before it homes on the
        // thrower's current position.
        if (timer > 0.02f) {
            ht->setPosition(Vec::MoveTowards(ht->position(), transform()->position(), speed * dt));
            if (glm::length(ht->position() - transform()->position()) < 0.001f) {
                GameObject* caught = Hooked.get();
                ctl->EndHook();
                if (caught) {
                    Destroy(caught);
                    Hooked = nullptr;
                    ctl->SetScore();
                }
                return;
            }
        }
    }
    if (GameObject* caught = Hooked.get()) caught->transform()->setPosition(ht->position() + ht->forward() * 3.0f);
}

void OnHook::HookCatch(GameObject* plr) {
    if (!plr) return;
    Hooked = plr;
    // Without its tag, controls and physics the catch is a passive body that Update can place in
    // front of the head.
    plr->setTag("Untagged");
    if (auto* c = plr->GetComponent<Controll>()) Destroy(c);
    if (auto* r = plr->GetComponent<Rigidbody>()) Destroy(r);
    if (auto* s = plr->GetComponent<SphereCollider>()) Destroy(s);
    // Fallback for a hook that does not get home; on arrival Update destroys the catch at once.
    Destroy(plr, 4.0f);
    timer = 0.01f;
    if (GameObject* h = hook.get()) h->setTag("Untagged");
}

void OnHook::HookCatchNull(GameObject*) {
    timer = 0.01f;
    if (GameObject* h = hook.get()) h->setTag("Untagged");
}

void OnHook::ClearHook() {
    if (GameObject* caught = Hooked.get()) Destroy(caught);
    Destroy(gameObject());
}

}  // namespace hook_arena

/*
 * Drives one knife from waiting to thrown to a hit or a crash. ThrowKnife switches on the
 * colliders and gives the body its impulse; the collision handler then either passes the knife to
 * the Circle it struck or, on another thrown knife, ends the round. Game2Manager::isGameOver is
 * shared by all knives, so once it is set no further throw or hit counts.
 */
#include "games/knife/Knife.h"

#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "shell/AudioController.h"

namespace knife {

using namespace platform;

Rigidbody2D* Knife::body() {
    // Looks the body up on first use and caches it; inactive children are searched too. The result
    // may be null, so callers test it.
    if (!rb) rb = GetComponentInChildren<Rigidbody2D>(true);
    return rb.get();
}

void Knife::Start() {
    if (Rigidbody2D* b = body()) b->setIsKinematic(true);
}

// Registered by name because the crash branch calls it through a delayed Invoke.
void Knife::DeclareMethods(Methods& m) { m.Add("gameOver", &Knife::gameOver); }

void Knife::setCollidersEnabled(bool on) {
    for (BoxCollider2D* c : GetComponentsInChildren<BoxCollider2D>(true)) c->setEnabled(on);
}

void Knife::ThrowKnife() {
    // A knife can be thrown once only; isFire is not reset here.
    if (isFire || Game2Manager::isGameOver) return;
    isFire = true;
    setCollidersEnabled(true);
    if (Rigidbody2D* b = body()) {
        b->setIsKinematic(false);
        // The impulse comes after kinematic mode is off, so the body can respond to it. With the
        // default speed of 25, a body of mass 1 leaves at 25 units per second.
        b->AddForce(Vector2(0, speed), ForceMode2D::Impulse);
    }
    if (auto* a = shell::AudioController::instance.get()) a->PlaySingle(ThrowKnifeSfx, 1.0f);
}

void Knife::DestroyMe() {
    auto* sr = GetComponentInChildren<SpriteRenderer>(true);
    if (sr) {
        // The tween callbacks share a Ref, since the sprite may disappear before the two-second
        // fade ends.
        Ref<SpriteRenderer> r(sr);
        Tweens::Fade(
            sr, [r] { return r ? r->color : Color::clear(); },
            [r](Color c) {
                if (r) r->color = c;
            },
            0.0f, 2.0f)
            .OnComplete([r] {
                if (r) Destroy(r->gameObject());
            });
    } else {
        Destroy(gameObject(), 2.0f);
    }
}

void Knife::gameOver() {
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->GameOver();
}

void Knife::OnCollisionEnter2D(const Collision2D& c) {
    GameObject* other = c.gameObject;
    if (!other) return;
    if (other->CompareTag("Knife")) {
        auto* ok = other->GetComponentInParent<Knife>();
        // Both knives must have been fired. Setting isGameOver below also makes the other knife's
        // own callback return here, so one crash ends the round once.
        if (isHitted || !isFire || !ok || !ok->isFire || Game2Manager::isGameOver) return;
        isHitted = true;
        Game2Manager::isGameOver = true;
        // With its colliders off, the falling knife cannot strike anything else.
        setCollidersEnabled(false);
        if (auto* a = shell::AudioController::instance.get()) {
            a->PlaySingle(knifeHitsfx, 1.0f);
            a->playVibrate();
        }
        if (Rigidbody2D* b = body()) {
            b->setFreezeRotation(false);
            b->setVelocity(Vector2(0, 0));
            // Gives a spin between 500 and 1250, as 20 * 25 and 50 * 25.
            b->setAngularVelocity(Random::Range(20.0f, 50.0f) * 25.0f);
            b->AddForce(Vector2(Random::Range(-5.0f, 5.0f), -30.0f), ForceMode2D::Impulse);
        }
        DestroyMe();
        // The half-second delay fits inside the two seconds DestroyMe takes, so the knife still
        // exists when the call is due.
        Invoke("gameOver", 0.5f);
        Log::Info("Game  Over from Knife");
    } else if (other->CompareTag("Wood")) {
        if (isHitted || Game2Manager::isGameOver) return;
        if (auto* circle = other->GetComponentInParent<Circle>()) circle->OnKnifeHit(this);
    }
}

}  // namespace knife

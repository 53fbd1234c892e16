/*
 * Retags each water drop that enters so it counts once, slows it, and changes the glass's face at
 * the first drop and again, with the camera's sound, at the 50th.
 */
#include "games/water-glass/qqq.h"

#include "platform/audio/Audio.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace water_glass {

using namespace platform;

namespace {
void SetFace(Transform* trigger, const std::string& sprite) {
    Transform* parent = trigger ? trigger->parent() : nullptr;
    if (!parent || parent->childCount() == 0 || sprite.empty()) return;
    if (auto* sr = parent->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()) sr->setSprite(sprite);
}
}  // namespace

void qqq::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("DynamicParticle")) return;
    // Tested before the increment below, so the first drop alone passes.
    if (trigCont == 0) SetFace(transform(), SurpriseGlass);
    other->gameObject()->setTag("InGlassWater");
    if (auto* rb = other->attachedRigidbody()) {
        rb->setGravityScale(0.3f);
        rb->setVelocity(rb->velocity() / 4.0f);
    }
    // Equality fires once; drops past the 50th still raise the count.
    if (++trigCont == kFullDrops) {
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (auto* src = cam->GetComponent<AudioSource>()) src->Play();
        SetFace(transform(), JovelGlass);
    }
}

}  // namespace water_glass

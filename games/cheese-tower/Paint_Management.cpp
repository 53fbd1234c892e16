/*
 * A collision's tag decides which burst plays, and both kinds of piece get a splash. The splash
 * becomes a child of the piece it marks, so it turns and moves with it. Trail and bursts take the
 * ball's colour once at start, while each splash reads it at the moment of landing.
 */
#include "games/cheese-tower/Paint_Management.h"

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace cheese_tower {

using namespace platform;

Color Paint_Management::BallColor() const {
    // Falls back to white when the ball has no renderer or no material.
    auto* r = GetComponent<Renderer>();
    Material* m = r ? r->sharedMaterial() : nullptr;
    return m ? m->color : Color::white();
}

void Paint_Management::Start() { SetParticleSystemColor(); }

void Paint_Management::SetParticleSystemColor() {
    const Color c = BallColor();
    if (trailRenderer) trailRenderer->startColor = c;
    if (paintParticleSystem) paintParticleSystem->main.startColor = c;
    if (paintParticleSystem1) paintParticleSystem1->main.startColor = c;
}

void Paint_Management::OnCollisionEnter(const Collision& c) {
    if (!c.gameObject) return;
    if (c.gameObject->CompareTag("Cheese")) {
        SpawnPaint(c);
        if (paintParticleSystem) paintParticleSystem->Play();
    }
    if (c.gameObject->CompareTag("Enemy")) {
        SpawnPaint(c);
        if (paintParticleSystem1) paintParticleSystem1->Play();
    }
}

void Paint_Management::SpawnPaint(const Collision& c) {
    if (!paintSplashPrefab || !c.transform) return;
    Transform* piece = c.transform;
    std::vector<Transform*> splashes;
    for (Transform* child : piece->children())
        if (child->gameObject()->name() == kSplashName) splashes.push_back(child);
    // Makes room for the splash about to be added. With 4 already there, i = 0 passes (0 + 4 <= 4)
    // and i = 1 does not, so one goes and the new one brings the count back to 4.
    for (size_t i = 0; i + kMaxSplashesPerPiece <= splashes.size(); ++i) {
        // Detached first, so the count is right again within the same frame.
        splashes[i]->SetParent(nullptr, true);
        Destroy(splashes[i]->gameObject());
    }

    const Vector3 ball = transform()->position();
    const Vector3 at(ball.x, piece->position().y - 0.18f, ball.z);
    GameObject* splash = Instantiate(paintSplashPrefab, at, Quat::identity, piece);
    if (!splash) return;
    // The count above finds splashes by this name; without it, old ones would not be trimmed.
    splash->setName(kSplashName);
    Transform* t = splash->transform();
    t->setLocalScale(Vector3(paintSplashScale, paintSplashScale, paintSplashScale));
    // Facing up lays the sprite flat. The random turn has to come after it, because setting the
    // forward direction replaces the whole rotation.
    t->setForward(Vector3(0, 1, 0));
    Vector3 e = t->localEulerAngles();
    e.y = static_cast<float>(Random::Range(0, 360));
    t->setLocalEulerAngles(e);
    if (auto* sr = splash->GetComponent<SpriteRenderer>()) sr->color = BallColor();
}

}  // namespace cheese_tower

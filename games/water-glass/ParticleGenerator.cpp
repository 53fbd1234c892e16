#include "games/water-glass/ParticleGenerator.h"

#include <algorithm>
#include <cmath>

#include "games/water-glass/GameManager2.h"
#include "platform/audio/Audio.h"

namespace water_glass {

using namespace platform;

void ParticleGenerator::DeclareMethods(Methods& m) { m.Add("TapClose", &ParticleGenerator::TapClose); }

void ParticleGenerator::OnEnable() {
    if (opened_) return;
    opened_ = true;
    nextDue_ = Time::time();
    Invoke("TapClose", 2);
    if (auto* src = GetComponent<AudioSource>()) src->Play();
}

void ParticleGenerator::Update() {
    float interval = std::max(SPAWN_INTERVAL, kFrameInterval);
    EmitDue(*this, lastSpawnTime, nextDue_, interval, particleForce, PARTICLE_LIFETIME, particlesState,
            particlesParent.get());
}

void ParticleGenerator::EmitDue(Behaviour& tap, float& last, float& nextDue, float interval, Vector3 force,
                                float lifetime, DynamicParticle::STATES state, Transform* parent) {
    float now = Time::time();
    nextDue = std::max(nextDue, now - 0.5f);  // a long stall does not flood the scene
    Vector3 at = tap.transform()->position();
    Vector2 f(force.x, force.y);
    float len = std::sqrt(f.x * f.x + f.y * f.y);
    Vector2 dir = len > 0 ? f / len : Vector2(0, -1);
    float speed = len * Time::fixedDeltaTime();  // what the push gives a unit-mass drop in one step
    // Drops due earlier in this frame start further along their path, as if made on time.
    while (nextDue <= now + 1e-5f) {
        float lag = now - nextDue;
        Vector2 p = Vector2(at.x, at.y) + dir * (speed * lag);
        DynamicParticle::Spawn(p, f, lifetime, state, parent);
        last = now;
        nextDue += interval;
    }
}

void ParticleGenerator::TapClose() {
    if (GameManager2* gm = GameManager2::Instance.get()) gm->TimeOutOver();
    if (auto* src = GetComponent<AudioSource>()) src->Stop();
    setEnabled(false);
}

}  // namespace water_glass

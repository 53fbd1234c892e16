/*
 * Emits drops at the tap's position from the moment it is first enabled until TapClose, two
 * seconds later, tells the manager, stops the sound and disables the component.
 */
#include "games/water-glass/ParticleGenerator.h"

#include "games/water-glass/GameManager2.h"
#include "platform/audio/Audio.h"

namespace water_glass {

using namespace platform;

void ParticleGenerator::DeclareMethods(Methods& m) { m.Add("TapClose", &ParticleGenerator::TapClose); }

void ParticleGenerator::OnEnable() {
    // Enabling the tap again starts neither a second timer nor the sound.
    if (opened_) return;
    opened_ = true;
    Invoke("TapClose", 2);
    if (auto* src = GetComponent<AudioSource>()) src->Play();
}

void ParticleGenerator::Update() {
    Emit(*this, lastSpawnTime, SPAWN_INTERVAL, particleForce, PARTICLE_LIFETIME, particlesState, particlesParent.get());
}

void ParticleGenerator::Emit(Behaviour& tap, float& last, float interval, Vector3 force, float lifetime,
                             DynamicParticle::STATES state, Transform* parent) {
    const float now = Time::time();
    // At 60 frames a second a frame lasts about 0.017 s, longer than the default 0.01, so each
    // frame gives one drop, about 120 in two seconds.
    if (!(now > last + interval)) return;
    const Vector3 at = tap.transform()->position();
    DynamicParticle::Spawn(Vector2(at.x, at.y), Vector2(force.x, force.y), lifetime, state, parent);
    last = now;
}

void ParticleGenerator::TapClose() {
    if (GameManager2* gm = GameManager2::Instance.get()) gm->TimeOutOver();
    if (auto* src = GetComponent<AudioSource>()) src->Stop();
    setEnabled(false);
}

}  // namespace water_glass

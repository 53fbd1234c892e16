/*
 * Runs one timed pour: delayed calls by method name open and close it together with its sound, and
 * Update emits particles only in between.
 */
#include "games/water-glass/www.h"

#include "games/water-glass/ParticleGenerator.h"
#include "platform/audio/Audio.h"

namespace water_glass {

using namespace platform;

// Start schedules both methods by these strings, so a renamed one must change in both places.
void www::DeclareMethods(Methods& m) {
    m.Add("TapStart", &www::TapStart);
    m.Add("TapClose", &www::TapClose);
}

void www::Start() {
    Invoke("TapStart", 1.2f);
    Invoke("TapClose", 3.2f);
}

void www::TapStart() {
    isstart = true;
    if (auto* src = GetComponent<AudioSource>()) src->Play();
}

void www::TapClose() {
    isstart = false;
    if (auto* src = GetComponent<AudioSource>()) src->Stop();
    // The pour happens once, so the per-frame update is dropped too.
    setEnabled(false);
}

void www::Update() {
    if (!isstart) return;
    ParticleGenerator::Emit(*this, lastSpawnTime, SPAWN_INTERVAL, particleForce, PARTICLE_LIFETIME, particlesState,
                            particlesParent.get());
}

}  // namespace water_glass

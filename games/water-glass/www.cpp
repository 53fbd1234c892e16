#include "games/water-glass/www.h"

#include <algorithm>

#include "games/water-glass/ParticleGenerator.h"
#include "platform/audio/Audio.h"

namespace water_glass {

using namespace platform;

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
    nextDue_ = Time::time();
    if (auto* src = GetComponent<AudioSource>()) src->Play();
}

void www::TapClose() {
    isstart = false;
    if (auto* src = GetComponent<AudioSource>()) src->Stop();
    setEnabled(false);
}

void www::Update() {
    if (!isstart) return;
    float interval = std::max(SPAWN_INTERVAL, ParticleGenerator::kFrameInterval);
    ParticleGenerator::EmitDue(*this, lastSpawnTime, nextDue_, interval, particleForce, PARTICLE_LIFETIME,
                               particlesState, particlesParent.get());
}

}  // namespace water_glass

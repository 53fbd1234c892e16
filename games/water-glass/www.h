#pragma once
#include <limits>

#include "games/water-glass/DynamicParticle.h"
#include "platform/Engine.h"

namespace water_glass {

// The menu's tap: opens 1.2 s after the menu starts and closes 2 s later.
class www : public platform::Behaviour {
public:
    bool isstart = false;
    float SPAWN_INTERVAL = 0.01f;
    float lastSpawnTime = std::numeric_limits<float>::lowest();
    float PARTICLE_LIFETIME = 4;
    platform::Vector3 particleForce{0, 0, 0};
    DynamicParticle::STATES particlesState = DynamicParticle::WATER;
    platform::Ref<platform::Transform> particlesParent;

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;
    void TapStart();
    void TapClose();
};

}  // namespace water_glass

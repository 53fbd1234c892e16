#pragma once
#include <limits>

#include "games/water-glass/DynamicParticle.h"
#include "platform/Engine.h"

namespace water_glass {

// A water tap: pours drops for two seconds once the level starts, then starts the time-out chain.
class ParticleGenerator : public platform::Behaviour {
public:
    float SPAWN_INTERVAL = 0.01f;
    float lastSpawnTime = std::numeric_limits<float>::lowest();
    float PARTICLE_LIFETIME = 3;
    platform::Vector3 particleForce{0, 0, 0};
    DynamicParticle::STATES particlesState = DynamicParticle::WATER;
    platform::Ref<platform::Transform> particlesParent;

    void OnEnable() override;
    void Update() override;
    void TapClose();
    void DeclareMethods(platform::Methods& m) override;

    // One drop at the tap once `interval` has passed since the last one: at most one a frame, so a
    // pour holds as many drops as it lasts frames. Shared with the menu's tap.
    static void Emit(platform::Behaviour& tap, float& lastSpawnTime, float interval, platform::Vector3 force,
                     float lifetime, DynamicParticle::STATES state, platform::Transform* parent);

private:
    bool opened_ = false;
};

}  // namespace water_glass

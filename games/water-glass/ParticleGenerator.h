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

    // Drops are due at one per this many seconds of game time at the fastest: one per 60-fps frame, so
    // a pour holds as many drops at any frame rate.
    static constexpr float kFrameInterval = 1.0f / 60.0f;

    void OnEnable() override;
    void Update() override;
    void TapClose();
    void DeclareMethods(platform::Methods& m) override;

    // Emits the drops due by the game clock now; shared with the menu's tap.
    static void EmitDue(platform::Behaviour& tap, float& lastSpawnTime, float& nextDue, float interval,
                        platform::Vector3 force, float lifetime, DynamicParticle::STATES state,
                        platform::Transform* parent);

private:
    bool opened_ = false;
    float nextDue_ = 0;
};

}  // namespace water_glass

#pragma once
#include "platform/Engine.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/LineRenderer.h"

namespace cheese_tower {

// Paint where the ball lands: a splash on the piece it hit and a burst of particles, in the ball's colour.
class Paint_Management : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> paintSplashPrefab;
    float paintSplashScale = 1;
    platform::Ref<platform::ParticleSystem> paintParticleSystem, paintParticleSystem1;
    platform::Ref<platform::TrailRenderer> trailRenderer;

    // A ball bouncing in one place (the menu) would pile splashes up without end; past this many on a
    // piece the oldest goes.
    static constexpr int kMaxSplashesPerPiece = 4;
    static constexpr const char* kSplashName = "PaintSplash";

    void Start() override;
    void OnCollisionEnter(const platform::Collision& c) override;
    void SetParticleSystemColor();
    void SpawnPaint(const platform::Collision& c);

private:
    platform::Color BallColor() const;
};

}  // namespace cheese_tower

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

// A constant, or a random value between two constants (engine Random, so a seed repeats it).
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
    float Sample() const;
    bool constant() const { return min == max; }
};

enum class ParticleStopAction { None, Disable, Destroy, Callback };  // Callback: SendMessage "OnParticleSystemStopped"
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Circle };

struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;  // -1: every interval while playing
    float interval = 0.01f;
};

struct ParticleMain {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    MinMax startLifetime = 5;
    MinMax startSpeed = 5;
    MinMax startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;  // times 9.81 units/s^2 downwards
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool unscaledTime = false;
    bool worldSpace = true;  // particles stay where they were emitted when the system moves
    ParticleStopAction stopAction = ParticleStopAction::None;

    // Constant lifetimes: the multiplier is the lifetime (ranges are scaled to end at it).
    float startLifetimeMultiplier() const { return startLifetime.max; }
    void setStartLifetimeMultiplier(float m);
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10;  // per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    ParticleShape type = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;  // cone half-angle in degrees
};

struct Particle {
    Vector3 position{0};  // world space (or local to the system when !worldSpace)
    Vector3 velocity{0};
    float size = 1;
    Color color = Color::white();
    float lifetime = 1;   // total
    float remaining = 1;  // seconds left
};

// A simple particle emitter simulated after LateUpdate. Cones and hemispheres point along the
// object's local +Z (forward), like the usual emitter default.
// Rendering: ParticleSystem::All() lists the live systems (not templates) in creation order; the
// draw-list builder reads particles() of each active one (positions per worldSpace, size, colour).
class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& o);  // settings only; the copy starts with no particles
    ~ParticleSystem() override;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShapeModule shape;
    int sortingOrder = 0;  // among the sprites of the camera that draws the particles

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);  // stops emitting; live particles finish
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Simulate(float seconds);  // advances at once (tests, warm-up)

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_->empty(); }
    bool isEmitting() const { return playing_ && !paused_ && !finished_; }
    int particleCount() const { return static_cast<int>(particles_->size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return *particles_; }

    static const std::vector<ParticleSystem*>& All();

    void Awake() override;
    void OnDisable() override;

    // Engine side.
    void Step(float dt);
    static void InstallHook();

private:
    void EmitOne();
    void Stopped();

    bool playing_ = false, paused_ = false, finished_ = false, stopNotified_ = false;
    float time_ = 0;  // since Play, including the start delay
    NoCopy<float> emitCarry_;
    NoCopy<int> cycle_;
    NoCopy<std::vector<int>> burstsDone_;
    NoCopy<std::vector<Particle>> particles_;
};

}  // namespace platform

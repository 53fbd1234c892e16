/*
 * Simulates particle emitters and keeps a registry of the existing ones. A single hook after
 * LateUpdate walks the registry and calls Step, which turns elapsed time into emission counts,
 * spawns through Emit and EmitOne, then moves, ages and removes particles. Play, Stop and Pause
 * mainly set flags and counters that the next Step reads, so a run ends, and its stop action
 * fires, inside Step rather than in Stop.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Holds systems in creation order, templates included. Constructors add and the destructor
// removes, so an entry never outlives its object.
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> v;
    return v;
}
bool hookInstalled = false;
constexpr float kGravity = 9.81f;
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// A constant returns without drawing from Random, so it leaves the seeded sequence untouched.
// Reversed bounds are accepted.
float MinMax::Sample() const {
    if (min == max) return min;
    return Random::Range(std::min(min, max), std::max(min, max));
}

void ParticleMain::setStartLifetimeMultiplier(float m) {
    m = std::max(0.0f, Finite(m, 1.0f));
    if (startLifetime.constant() || startLifetime.max == 0) startLifetime = MinMax(m);
    else {
        // Scales both ends to keep the proportions: 2 to 4 with m = 2 gives k = 0.5 and a range of
        // 1 to 2. A zero max, handled above, would divide by zero.
        float k = m / startLifetime.max;
        startLifetime = MinMax(startLifetime.min * k, m);
    }
}

ParticleSystem::ParticleSystem() {
    Registry().push_back(this);
    InstallHook();
}
// Playback flags and time_ are not in the initialiser list, so they take their defaults and a copy
// of a running system is not playing. A new settings member must be added here.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o), main(o.main), emission(o.emission), shape(o.shape), sortingOrder(o.sortingOrder) {
    Registry().push_back(this);
    InstallHook();
}
ParticleSystem::~ParticleSystem() { std::erase(Registry(), this); }

// The returned vector is shared and rebuilt on each call, so a kept reference changes with the
// next one.
const std::vector<ParticleSystem*>& ParticleSystem::All() {
    static std::vector<ParticleSystem*> live;
    live.clear();
    for (ParticleSystem* p : Registry())
        if (p->gameObject() && !p->gameObject()->isTemplate()) live.push_back(p);
    return live;
}

void ParticleSystem::InstallHook() {
    if (hookInstalled) return;
    hookInstalled = true;
    World::Get().AddHook(Phase::AfterLateUpdate, [] {
        auto list = Registry();  // stop actions may destroy or disable systems
        for (ParticleSystem* p : list) {
            // An earlier system's stop action may have deleted this one, so the pointer is looked
            // up before it is dereferenced.
            if (std::find(Registry().begin(), Registry().end(), p) == Registry().end()) continue;
            if (!p->gameObject() || p->gameObject()->isTemplate() || !p->isActiveAndEnabled()) continue;
            p->Step(p->main.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    });
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play(false);
}
void ParticleSystem::OnDisable() {
    playing_ = paused_ = false;
    particles_->clear();
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* c : gameObject()->GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Play(false);
    }
    // Resuming keeps time_, the emission carry and the burst counts, so the run continues where it
    // paused.
    if (paused_) {
        paused_ = false;
        return;
    }
    // A system that has finished emitting but still has live particles gets past this test and
    // restarts with them.
    if (playing_ && !finished_) return;  // already running
    playing_ = true;
    finished_ = false;
    stopNotified_ = false;
    time_ = 0;
    *emitCarry_ = 0;
    *cycle_ = 0;
    burstsDone_->assign(emission.bursts.size(), 0);
}
void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren && gameObject())
        for (ParticleSystem* c : gameObject()->GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Stop(false, clear);
    // playing_ stays true so that Step can see the last particle go and run the stop action.
    // Clearing paused_ lets Step proceed.
    finished_ = true;
    paused_ = false;
    if (clear) particles_->clear();
}
void ParticleSystem::Pause(bool withChildren) {
    if (withChildren && gameObject())
        for (ParticleSystem* c : gameObject()->GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Pause(false);
    if (playing_) paused_ = true;
}
void ParticleSystem::Clear(bool withChildren) {
    if (withChildren && gameObject())
        for (ParticleSystem* c : gameObject()->GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Clear(false);
    particles_->clear();
}
void ParticleSystem::Emit(int count) {
    count = std::clamp(count, 0, 100000);
    for (int i = 0; i < count; ++i) EmitOne();
}
// Cuts the time into steps of at most 1/60 s: 0.04 s runs as two full steps and one of about
// 0.0067 s. A paused system does not advance.
void ParticleSystem::Simulate(float seconds) {
    seconds = std::clamp(Finite(seconds, 0.0f), 0.0f, 600.0f);
    const float step = 1.0f / 60;
    while (seconds > 0) {
        Step(std::min(step, seconds));
        seconds -= step;
    }
}

// Random draws go shape, speed, size, lifetime; reordering them changes what a given seed
// produces. A full system returns before drawing.
void ParticleSystem::EmitOne() {
    auto& ps = *particles_;
    if (static_cast<int>(ps.size()) >= std::max(0, main.maxParticles)) return;
    Vector3 pos(0), dir(0, 0, 1);
    float r = std::max(0.0f, Finite(shape.radius, 0.0f));
    switch (shape.type) {
        case ParticleShape::Point: break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            dir = Random::onUnitSphere();
            if (shape.type == ParticleShape::Hemisphere && dir.z < 0) dir.z = -dir.z;
            pos = dir * (r * Random::value());
            break;
        }
        case ParticleShape::Circle: {
            Vector2 c = Random::insideUnitCircle();
            pos = Vector3(c.x * r, c.y * r, 0);
            dir = Vec::Normalized(Vector3(c.x, c.y, 0));
            if (dir == Vector3(0)) dir = Vector3(1, 0, 0);
            break;
        }
        case ParticleShape::Cone: {
            float half = std::clamp(Finite(shape.angle, 0.0f), 0.0f, 90.0f) * Mathf::Deg2Rad;
            Vector2 c = Random::insideUnitCircle();
            pos = Vector3(c.x * r, c.y * r, 0);
            // Points further out lean further, as a cone opening from its base does.
            float lean = std::sin(half);
            // With a 25 degree half-angle, c = (1, 0) gives about (0.42, 0, 0.91), the full lean,
            // while the centre goes straight along +Z.
            dir = Vec::Normalized(Vector3(c.x * lean, c.y * lean, std::cos(half)));
            break;
        }
    }
    Particle p;
    p.velocity = dir * main.startSpeed.Sample();
    p.position = pos;
    if (main.worldSpace && transform()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    p.size = std::max(0.0f, main.startSize.Sample());
    p.color = main.startColor;
    p.lifetime = p.remaining = std::max(0.0f, main.startLifetime.Sample());
    if (p.lifetime <= 0) return;
    ps.push_back(p);
}

void ParticleSystem::Step(float dt) {
    // Written as a negated comparison so that NaN is rejected along with negative steps.
    if (paused_ || !(dt >= 0)) return;
    if (playing_ && !finished_) {
        float before = time_ - main.startDelay;
        time_ += dt;
        float t = time_ - main.startDelay;
        float duration = std::max(0.01f, Finite(main.duration, 1.0f));
        if (t >= 0) {
            // Only time after the start delay counts: with a 0.25 s delay, a step from 0.2 to 0.3
            // gives 0.05 s. The next line likewise cuts off time past a one-shot's duration.
            float active = before >= 0 ? dt : t;
            if (!main.loop) active = std::min(active, std::max(0.0f, duration - std::max(0.0f, before)));
            if (emission.enabled && emission.rateOverTime > 0 && active > 0) {
                *emitCarry_ += emission.rateOverTime * active;
                // The fraction is carried over: 25 per second at 0.1 s steps emits 2, then 3.
                int n = static_cast<int>(*emitCarry_ + 1e-4f);  // rounding must not lose a particle
                *emitCarry_ -= static_cast<float>(n);
                Emit(n);
            }
            // Bursts, restarted on each loop cycle.
            int cycle = main.loop ? static_cast<int>(t / duration) : 0;
            if (cycle != *cycle_) {
                *cycle_ = cycle;
                burstsDone_->assign(emission.bursts.size(), 0);
            }
            float ct = main.loop ? t - static_cast<float>(cycle) * duration : t;
            // The burst list may have been edited since Play; added bursts start with none fired.
            burstsDone_->resize(emission.bursts.size(), 0);
            if (emission.enabled)
                for (size_t i = 0; i < emission.bursts.size(); ++i) {
                    const ParticleBurst& b = emission.bursts[i];
                    int& done = (*burstsDone_)[i];
                    float interval = std::max(0.001f, b.interval);
                    int guard = 0;
                    // Catches up on repeats within one step: time 0, interval 0.1, 3 cycles and ct
                    // = 0.25 fires for 0, 0.1 and 0.2. The guard limits each burst to 1000 repeats
                    // per step.
                    while ((b.cycles < 0 || done < b.cycles) && b.time + done * interval <= ct && guard++ < 1000) {
                        if (!main.loop && b.time > duration) break;
                        Emit(b.count);
                        ++done;
                    }
                }
            if (!main.loop && t >= duration) finished_ = true;
        }
    }
    // Move and age.
    auto& ps = *particles_;
    const Vector3 g(0, -kGravity * main.gravityModifier, 0);
    for (auto& p : ps) {
        p.remaining -= dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(ps, [](const Particle& p) { return p.remaining <= 0; });
    // Comes last, so this step touches no particles after a stop action that may disable or
    // destroy the object. Particles from Emit alone, without Play, never trigger it.
    if (playing_ && finished_ && ps.empty()) {
        playing_ = false;
        Stopped();
    }
}

void ParticleSystem::Stopped() {
    if (stopNotified_) return;
    stopNotified_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    switch (main.stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: go->SetActive(false); break;
        case ParticleStopAction::Destroy: Destroy(go); break;
        case ParticleStopAction::Callback: go->SendMessage("OnParticleSystemStopped"); break;
    }
}

}  // namespace platform

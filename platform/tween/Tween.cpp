#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

// ---- eases ----

namespace {
constexpr float kPi = Mathf::PI;
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease e, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            float u = t - 1;
            return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            float u = t - 1;
            return t < 0.5f ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((c2 + 1) * 2 * t - c2)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            const float c5 = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// ---- curves ----

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (auto& k : keys) AddKey(k);
}
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}
AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& k) {
    if (!std::isfinite(k.time) || !std::isfinite(k.value)) {
        Log::Warn("AnimationCurve::AddKey: non-finite key ignored");
        return -1;
    }
    Keyframe key = k;
    if (!std::isfinite(key.inTangent)) key.inTangent = 0;
    if (!std::isfinite(key.outTangent)) key.outTangent = 0;
    auto it =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& x) { return t < x.time; });
    return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& x) { return t < x.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// ---- state ----

namespace detail {
enum class Kind : uint8_t { Move, LocalMove, Rotate, LocalRotate, Scale, Float, Color, Alpha, Callback, Sequence };

struct SeqEntry {
    double at = 0;
    std::shared_ptr<TweenState> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
};

// Hot fields first: a frame's update touches only the first two cache lines.
struct alignas(64) TweenState {
    Ref<Object> target;
    const LifeToken* token = nullptr;  // target's, kept alive by `target`; read without a copy
    Transform* tr = nullptr;           // the target as a transform, valid while target is alive
    double elapsed = 0;                // including the delay
    double cycleTime = 0;              // seconds into the current cycle (the per-frame fast path)
    float duration = 0, delay = 0;
    float invDuration = 0;
    int cycle = 0;
    int loops = 1;
    int completedCycles = 0;
    Kind kind = Kind::Float;
    uint8_t axes = 7;  // bit 0 x, 1 y, 2 z
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool relative = false, unscaled = false, paused = false;
    bool started = false, killed = false, complete = false, hasTarget = false, inSequence = false;
    bool hasOnUpdate = false;
    Vector4 from{0}, change{0};
    std::shared_ptr<AnimationCurve> curve;
    // Rotation about one changing axis: pre * angle-axis(axis) * post (one sine and cosine a frame).
    Quaternion rotPre{1, 0, 0, 0}, rotPost{1, 0, 0, 0};
    int8_t rotAxis = -1;
    // Cold.
    Vector4 end{0};
    std::function<float()> getF;
    std::function<void(float)> setF;
    std::function<::platform::Color()> getC;
    std::function<void(::platform::Color)> setC;
    std::function<void()> onComplete, onStep, onUpdate, onKill;
    std::vector<SeqEntry> entries;  // sequences
    double lastAt = 0;              // start time of the entry appended last

    double CycleLength() const { return duration; }
    double ActiveLength() const {  // after the delay
        if (duration <= 0) return 0;
        return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }
    bool TargetLost() const { return hasTarget && !token->object; }
};
}  // namespace detail

using detail::Kind;
using detail::TweenState;

namespace {
std::vector<std::shared_ptr<TweenState>>& List() {
    static std::vector<std::shared_ptr<TweenState>> list;
    return list;
}
bool hookInstalled = false;
bool stepping = false;
bool anyEnded = false;  // a tween ended since the list was last compacted

Vector4 V4(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
Vector4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

Vector3 ReadTransform(const TweenState& s) {
    switch (s.kind) {
        case Kind::Move: return s.tr->position();
        case Kind::LocalMove: return s.tr->localPosition();
        case Kind::Rotate: return s.tr->eulerAngles();
        case Kind::LocalRotate: return s.tr->localEulerAngles();
        case Kind::Scale: return s.tr->localScale();
        default: return {};
    }
}

// Reads the start value and resolves the end value, once, when the tween begins.
void Begin(TweenState& s) {
    s.started = true;
    switch (s.kind) {
        case Kind::Move:
        case Kind::LocalMove:
        case Kind::Rotate:
        case Kind::LocalRotate:
        case Kind::Scale: {
            s.from = V4(ReadTransform(s));
            Vector4 goal = s.end;
            if (s.relative) s.change = goal;
            else if (s.kind == Kind::Rotate || s.kind == Kind::LocalRotate) {
                for (int i = 0; i < 3; ++i) s.change[i] = Mathf::DeltaAngle(s.from[i], goal[i]);
            } else s.change = goal - s.from;
            for (int i = 0; i < 3; ++i)
                if (!(s.axes & (1 << i))) s.change[i] = 0;
            if (s.kind == Kind::Rotate || s.kind == Kind::LocalRotate) {
                int moving = 0, axis = -1;
                for (int i = 0; i < 3; ++i)
                    if (s.change[i] != 0) ++moving, axis = i;
                // Euler order is y * x * z: keep what lies on either side of the moving axis.
                const Vector3 f(s.from);
                auto q = [](int i, float deg) {
                    Vector3 ax(0);
                    ax[i] = 1;
                    return glm::angleAxis(deg * Mathf::Deg2Rad, ax);
                };
                s.rotAxis = moving == 1 ? static_cast<int8_t>(axis) : -1;
                if (axis == 2) s.rotPre = q(1, f.y) * q(0, f.x), s.rotPost = Quat::identity;
                else if (axis == 0) s.rotPre = q(1, f.y), s.rotPost = q(2, f.z);
                else if (axis == 1) s.rotPre = Quat::identity, s.rotPost = q(0, f.x) * q(2, f.z);
            }
            break;
        }
        case Kind::Float:
        case Kind::Alpha:
            s.from = Vector4(s.getF ? s.getF() : 0.0f, 0, 0, 0);
            if (s.kind == Kind::Alpha && !s.getF && s.getC) s.from.x = s.getC().a;
            s.change = s.relative ? s.end : s.end - s.from;
            s.change.y = s.change.z = s.change.w = 0;
            break;
        case Kind::Color:
            s.from = s.getC ? V4(s.getC()) : Vector4(0);
            s.change = s.relative ? s.end : s.end - s.from;
            break;
        default: break;
    }
}

void Write(TweenState& s, const Vector4& v) {
    switch (s.kind) {
        case Kind::Move:
        case Kind::LocalMove: {
            Vector3 p(v);
            if (s.axes != 7) {
                Vector3 cur = s.kind == Kind::Move ? s.tr->position() : s.tr->localPosition();
                for (int i = 0; i < 3; ++i)
                    if (!(s.axes & (1 << i))) p[i] = cur[i];
            }
            if (s.kind == Kind::Move) s.tr->setPosition(p);
            else s.tr->setLocalPosition(p);
            break;
        }
        case Kind::Rotate:
        case Kind::LocalRotate: {
            Quaternion q;
            if (s.rotAxis >= 0) {
                float half = v[s.rotAxis] * (Mathf::Deg2Rad * 0.5f), sn, cs;
                sincosf(half, &sn, &cs);
                Quaternion r(cs, 0, 0, 0);
                r[s.rotAxis] = sn;  // glm quat: x, y, z, w in index order
                q = s.rotPre * r * s.rotPost;
            } else q = Quat::Euler(Vector3(v));
            if (s.kind == Kind::Rotate) s.tr->setRotation(q);
            else s.tr->setLocalRotation(q);
            break;
        }
        case Kind::Scale: {
            Vector3 p(v);
            if (s.axes != 7) {
                Vector3 cur = s.tr->localScale();
                for (int i = 0; i < 3; ++i)
                    if (!(s.axes & (1 << i))) p[i] = cur[i];
            }
            s.tr->setLocalScale(p);
            break;
        }
        case Kind::Float:
            if (s.setF) s.setF(v.x);
            break;
        case Kind::Alpha:
            if (s.setF) s.setF(v.x);
            else if (s.setC && s.getC) {
                ::platform::Color c = s.getC();
                c.a = v.x;
                s.setC(c);
            }
            break;
        case Kind::Color:
            if (s.setC) s.setC({v.x, v.y, v.z, v.w});
            break;
        default: break;
    }
}

float Eased(const TweenState& s, float u) {
    if (s.curve) {
        float t0 = s.curve->startTime(), t1 = s.curve->endTime();
        return s.curve->Evaluate(t0 + (t1 - t0) * u);
    }
    return EaseValue(s.ease, u);
}

// Applies cycle `cycle` at progress u (0..1 within the cycle).
void ApplyAt(TweenState& s, int cycle, float u) {
    if (s.kind == Kind::Callback || s.kind == Kind::Sequence) return;
    bool backwards = s.loopType == LoopType::Yoyo && (cycle & 1);
    float e = Eased(s, backwards ? 1 - u : u);
    Vector4 base = s.from;
    if (s.loopType == LoopType::Incremental) base += s.change * static_cast<float>(cycle);
    Write(s, base + s.change * e);
}

[[gnu::noinline]] void FireSlow(const std::function<void()>& fn) {
    auto copy = fn;  // the callback may replace itself
    copy();
}
inline void Fire(const std::function<void()>& fn) {
    if (fn) [[unlikely]]
        FireSlow(fn);
}

void Finish(TweenState& s) {
    s.complete = true;
    anyEnded = true;
    Fire(s.onComplete);
    Fire(s.onKill);
}

void RunSequence(TweenState& s, double pos);

// Moves a tween to `pos` seconds after its delay; fires callbacks for what was crossed.
void RunAt(TweenState& s, double pos) {
    if (s.killed || s.complete) return;
    if (!s.started) Begin(s);
    if (s.kind == Kind::Sequence) {
        RunSequence(s, pos);
        return;
    }
    double len = s.ActiveLength();
    if (len <= 0) {  // zero duration: the end value, once
        ApplyAt(s, 0, 1);
        Fire(s.onUpdate);
        if (s.killed) return;
        s.completedCycles = 1;
        Fire(s.onStep);
        if (s.killed) return;
        Finish(s);
        return;
    }
    bool finishing = pos >= len;
    int cycle;
    float u;
    if (finishing) {
        cycle = s.loops - 1;
        u = 1;
    } else {
        double c = std::floor(pos / s.duration);
        cycle = c > 1e9 ? 1000000000 : static_cast<int>(c);
        u = static_cast<float>((pos - c * s.duration) / s.duration);
    }
    // Cycles passed since the last update (a long frame may cross several).
    int guard = 0;
    while (s.completedCycles < cycle && guard++ < 1000) {
        ++s.completedCycles;
        Fire(s.onStep);
        if (s.killed) return;
    }
    s.completedCycles = std::max(s.completedCycles, cycle);
    s.cycle = cycle;
    s.cycleTime = finishing ? s.duration : pos - static_cast<double>(cycle) * s.duration;
    ApplyAt(s, cycle, u);
    Fire(s.onUpdate);
    if (s.killed) return;
    if (finishing) {
        s.completedCycles = s.loops;
        Fire(s.onStep);
        if (s.killed) return;
        Finish(s);
    }
}

void ResetForCycle(TweenState& s) {
    for (auto& e : s.entries) {
        e.fired = false;
        if (e.tween) {
            e.tween->complete = false;
            e.tween->completedCycles = 0;
        }
    }
}

void RunSequenceCycle(TweenState& s, double t) {
    for (auto& e : s.entries) {
        if (s.killed) return;
        double local = t - e.at;
        if (local < 0) continue;
        if (e.tween) {
            auto& c = *e.tween;
            if (c.killed || c.complete || c.TargetLost()) continue;
            double cpos = local - c.delay;
            if (cpos < 0) continue;
            c.elapsed = local;
            RunAt(c, cpos);
        } else if (!e.fired) {
            e.fired = true;
            Fire(e.callback);
        }
    }
}

void RunSequence(TweenState& s, double pos) {
    double len = s.ActiveLength();
    double d = s.duration;
    if (d <= 0) {
        RunSequenceCycle(s, 0);
        if (s.killed) return;
        Fire(s.onUpdate);
        if (s.killed) return;
        Fire(s.onStep);
        if (!s.killed) Finish(s);
        return;
    }
    bool finishing = pos >= len;
    int cycle = finishing ? s.loops - 1 : static_cast<int>(std::min(std::floor(pos / d), 1e9));
    int guard = 0;
    while (s.completedCycles < cycle && guard++ < 1000) {
        RunSequenceCycle(s, d);  // finish the cycle that was left
        if (s.killed) return;
        ++s.completedCycles;
        Fire(s.onStep);
        if (s.killed) return;
        ResetForCycle(s);
    }
    double t = finishing ? d : pos - static_cast<double>(cycle) * d;
    RunSequenceCycle(s, t);
    if (s.killed) return;
    Fire(s.onUpdate);
    if (s.killed) return;
    if (finishing) {
        s.completedCycles = s.loops;
        Fire(s.onStep);
        if (!s.killed) Finish(s);
    }
}

// Top-level advance by dt.
void Advance(TweenState& s, float dt) {
    if (s.paused || s.killed || s.complete) return;
    if (s.TargetLost()) {
        s.killed = true;
        anyEnded = true;
        return;
    }
    s.elapsed += dt;
    // Within a running cycle nothing but the value changes: skip the loop bookkeeping.
    if (s.started && s.kind != Kind::Sequence && s.duration > 0) {
        double ct = s.cycleTime + dt;
        if (ct < s.duration) {
            s.cycleTime = ct;
            ApplyAt(s, s.cycle, static_cast<float>(ct) * s.invDuration);
            if (s.hasOnUpdate) Fire(s.onUpdate);
            return;
        }
    }
    double pos = s.elapsed - s.delay;
    if (pos < 0) return;
    RunAt(s, pos);
}

std::shared_ptr<TweenState> Make(Kind kind, Object* target, float duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    s->invDuration = s->duration > 0 ? 1.0f / s->duration : 0.0f;
    if (target) {
        s->target = target;
        s->token = target->lifeToken().get();
        s->hasTarget = true;
    }
    Tweens::InstallHook();
    List().push_back(s);
    return s;
}

Tween MakeTransform(Kind kind, Transform* t, const Vector3& to, float duration, uint8_t axes, const char* what) {
    if (!t) {
        Log::Warn("Tweens::", what, ": no target transform");
        return {};
    }
    Vector3 goal = to;
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(goal[i])) goal[i] = 0;
    auto s = Make(kind, t, duration);
    s->tr = t;
    s->axes = axes;
    s->end = V4(goal);
    return Tween(s);
}

bool Matches(const TweenState& s, Object* target) {
    Object* o = s.target.get();
    if (!o) return false;
    if (o == target) return true;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject() == target;
    return false;
}

void KillState(TweenState& s, bool complete) {
    if (s.killed || s.complete) return;
    if (complete && !s.TargetLost()) {
        if (!s.started) Begin(s);
        if (s.kind == Kind::Sequence) {
            RunSequenceCycle(s, s.duration);
        } else if (s.kind != Kind::Callback) {
            int last = s.loops < 0 ? 0 : std::max(0, s.loops - 1);
            ApplyAt(s, last, 1);
        }
        if (s.killed) return;
        s.killed = true;
        anyEnded = true;
        Fire(s.onComplete);
        Fire(s.onKill);
        return;
    }
    s.killed = true;
    anyEnded = true;
    if (!s.TargetLost()) Fire(s.onKill);
}
}  // namespace

// ---- handle ----

Tween& Tween::SetEase(Ease e) {
    if (s_) {
        s_->ease = e;
        s_->curve.reset();
    }
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (s_) {
        if (curve.length() == 0) Log::Warn("Tween::SetEase: empty curve ignored");
        else s_->curve = std::make_shared<AnimationCurve>(curve);
    }
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (s_) {
        s_->loops = loops < 0 ? -1 : std::max(1, loops);
        s_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (s_) s_->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (s_) s_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (s_ && !s_->started) s_->relative = relative;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (s_) s_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (s_) s_->onStep = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (s_) {
        s_->onUpdate = std::move(fn);
        s_->hasOnUpdate = static_cast<bool>(s_->onUpdate);
    }
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (s_) s_->onKill = std::move(fn);
    return *this;
}
void Tween::Kill(bool complete) {
    if (s_) KillState(*s_, complete);
}
void Tween::Pause() {
    if (s_) s_->paused = true;
}
void Tween::Play() {
    if (s_) s_->paused = false;
}
bool Tween::IsActive() const { return s_ && !s_->killed && !s_->complete && !s_->TargetLost(); }
bool Tween::IsPlaying() const { return IsActive() && !s_->paused; }
bool Tween::IsComplete() const { return s_ && s_->complete; }
float Tween::Duration(bool includeLoops) const {
    if (!s_) return 0;
    if (!includeLoops) return s_->duration;
    double l = s_->ActiveLength();
    return std::isinf(l) ? Mathf::Infinity : static_cast<float>(l);
}
float Tween::Elapsed() const { return s_ ? static_cast<float>(std::max(0.0, s_->elapsed - s_->delay)) : 0; }
Object* Tween::target() const { return s_ ? s_->target.get() : nullptr; }

// ---- sequences ----

Sequence Sequence::Create() {
    Sequence q;
    q.s_ = Make(Kind::Sequence, nullptr, 0);
    return q;
}

namespace {
// The time a child occupies in a sequence (its delay included).
double Occupies(TweenState& c) {
    if (c.loops < 0) {
        Log::Warn("Sequence: a tween looping forever runs one cycle inside a sequence");
        c.loops = 1;
    }
    return c.delay + c.ActiveLength();
}
bool Adopt(TweenState& seq, const Tween& t) {
    auto& c = t.state();
    if (!c) {
        Log::Warn("Sequence: empty tween ignored");
        return false;
    }
    if (c.get() == &seq || c->inSequence || c->started || c->killed) {
        Log::Warn("Sequence: a tween already running, nested or ended cannot be added");
        return false;
    }
    if (seq.started) {
        Log::Warn("Sequence: cannot add to a sequence that has started");
        return false;
    }
    c->inSequence = true;
    c->elapsed = 0;
    std::erase(List(), c);
    return true;
}
}  // namespace

Sequence& Sequence::Insert(float atTime, const Tween& t) {
    if (!s_ || !Adopt(*s_, t)) return *this;
    double at = std::isfinite(atTime) ? std::max(0.0f, atTime) : 0.0;
    s_->entries.push_back({at, t.state(), {}, false});
    s_->duration = static_cast<float>(std::max<double>(s_->duration, at + Occupies(*t.state())));
    return *this;
}
Sequence& Sequence::Append(const Tween& t) {
    if (!s_) return *this;
    double at = s_->duration;
    size_t before = s_->entries.size();
    Insert(static_cast<float>(at), t);
    if (s_->entries.size() > before) s_->lastAt = at;
    return *this;
}
Sequence& Sequence::Join(const Tween& t) {
    if (!s_) return *this;
    Insert(static_cast<float>(s_->lastAt), t);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (s_ && !s_->started && std::isfinite(seconds) && seconds > 0) s_->duration += seconds;
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (!s_ || s_->started || !std::isfinite(seconds) || seconds <= 0) return *this;
    for (auto& e : s_->entries) e.at += seconds;
    s_->lastAt += seconds;
    s_->duration += seconds;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(s_ ? s_->duration : 0, std::move(fn));
}
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (!s_ || s_->started) return *this;
    double at = std::isfinite(atTime) ? std::max(0.0f, atTime) : 0.0;
    s_->entries.push_back({at, nullptr, std::move(fn), false});
    s_->duration = static_cast<float>(std::max<double>(s_->duration, at));
    return *this;
}

// ---- engine ----

Tween Tweens::Move(Transform* t, const Vector3& to, float d) { return MakeTransform(Kind::Move, t, to, d, 7, "Move"); }
Tween Tweens::MoveX(Transform* t, float to, float d) { return MakeTransform(Kind::Move, t, {to, 0, 0}, d, 1, "MoveX"); }
Tween Tweens::MoveY(Transform* t, float to, float d) { return MakeTransform(Kind::Move, t, {0, to, 0}, d, 2, "MoveY"); }
Tween Tweens::MoveZ(Transform* t, float to, float d) { return MakeTransform(Kind::Move, t, {0, 0, to}, d, 4, "MoveZ"); }
Tween Tweens::LocalMove(Transform* t, const Vector3& to, float d) {
    return MakeTransform(Kind::LocalMove, t, to, d, 7, "LocalMove");
}
Tween Tweens::LocalMoveX(Transform* t, float to, float d) {
    return MakeTransform(Kind::LocalMove, t, {to, 0, 0}, d, 1, "LocalMoveX");
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d) {
    return MakeTransform(Kind::LocalMove, t, {0, to, 0}, d, 2, "LocalMoveY");
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float d) {
    return MakeTransform(Kind::LocalMove, t, {0, 0, to}, d, 4, "LocalMoveZ");
}
Tween Tweens::Rotate(Transform* t, const Vector3& e, float d) {
    return MakeTransform(Kind::Rotate, t, e, d, 7, "Rotate");
}
Tween Tweens::LocalRotate(Transform* t, const Vector3& e, float d) {
    return MakeTransform(Kind::LocalRotate, t, e, d, 7, "LocalRotate");
}
Tween Tweens::RotateBy(Transform* t, const Vector3& e, float d) { return Rotate(t, e, d).SetRelative(); }
Tween Tweens::LocalRotateBy(Transform* t, const Vector3& e, float d) { return LocalRotate(t, e, d).SetRelative(); }
Tween Tweens::Scale(Transform* t, float to, float d) {
    return MakeTransform(Kind::Scale, t, {to, to, to}, d, 7, "Scale");
}
Tween Tweens::Scale(Transform* t, const Vector3& to, float d) {
    return MakeTransform(Kind::Scale, t, to, d, 7, "Scale");
}
Tween Tweens::ScaleX(Transform* t, float to, float d) {
    return MakeTransform(Kind::Scale, t, {to, 0, 0}, d, 1, "ScaleX");
}
Tween Tweens::ScaleY(Transform* t, float to, float d) {
    return MakeTransform(Kind::Scale, t, {0, to, 0}, d, 2, "ScaleY");
}
Tween Tweens::ScaleZ(Transform* t, float to, float d) {
    return MakeTransform(Kind::Scale, t, {0, 0, to}, d, 4, "ScaleZ");
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration, Object* target) {
    if (!set) {
        Log::Warn("Tweens::To: no setter");
        return {};
    }
    auto s = Make(Kind::Float, target, duration);
    s->getF = std::move(get);
    s->setF = std::move(set);
    s->end = Vector4(std::isfinite(to) ? to : 0.0f, 0, 0, 0);
    return Tween(s);
}
Tween Tweens::Color(Object* target, std::function<::platform::Color()> get, std::function<void(::platform::Color)> set,
                    ::platform::Color to, float duration) {
    if (!get || !set) {
        Log::Warn("Tweens::Color: getter and setter are both needed");
        return {};
    }
    auto s = Make(Kind::Color, target, duration);
    s->getC = std::move(get);
    s->setC = std::move(set);
    s->end = V4(to);
    return Tween(s);
}
Tween Tweens::Fade(Object* target, std::function<::platform::Color()> get, std::function<void(::platform::Color)> set,
                   float alpha, float duration) {
    if (!get || !set) {
        Log::Warn("Tweens::Fade: getter and setter are both needed");
        return {};
    }
    auto s = Make(Kind::Alpha, target, duration);
    s->getC = std::move(get);
    s->setC = std::move(set);
    s->end = Vector4(std::isfinite(alpha) ? alpha : 0.0f, 0, 0, 0);
    return Tween(s);
}
Tween Tweens::Fade(Object* target, std::function<float()> get, std::function<void(float)> set, float alpha,
                   float duration) {
    if (!get || !set) {
        Log::Warn("Tweens::Fade: getter and setter are both needed");
        return {};
    }
    auto s = Make(Kind::Alpha, target, duration);
    s->getF = std::move(get);
    s->setF = std::move(set);
    s->end = Vector4(std::isfinite(alpha) ? alpha : 0.0f, 0, 0, 0);
    return Tween(s);
}
Tween Tweens::Delay(float seconds, std::function<void()> fn) {
    auto s = Make(Kind::Callback, nullptr, seconds);
    s->onComplete = std::move(fn);
    return Tween(s);
}

int Tweens::Kill(Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    auto snapshot = List();  // callbacks may add or kill tweens
    for (auto& s : snapshot)
        if (!s->killed && !s->complete && Matches(*s, target)) {
            KillState(*s, complete);
            ++n;
        }
    return n;
}
int Tweens::KillAll(bool complete) {
    int n = 0;
    auto snapshot = List();
    for (auto& s : snapshot)
        if (!s->killed && !s->complete) {
            KillState(*s, complete);
            ++n;
        }
    return n;
}
int Tweens::Pause(Object* target) {
    int n = 0;
    for (auto& s : List())
        if (target && !s->killed && Matches(*s, target)) s->paused = true, ++n;
    return n;
}
int Tweens::Play(Object* target) {
    int n = 0;
    for (auto& s : List())
        if (target && !s->killed && Matches(*s, target)) s->paused = false, ++n;
    return n;
}
bool Tweens::IsTweening(Object* target) {
    for (auto& s : List())
        if (target && !s->killed && !s->complete && !s->paused && Matches(*s, target)) return true;
    return false;
}
int Tweens::ActiveCount() {
    int n = 0;
    for (auto& s : List())
        if (!s->killed && !s->complete && !s->TargetLost()) ++n;
    return n;
}

void Tweens::Step(float scaledDelta, float unscaledDelta) {
    if (stepping) return;  // a callback ticking the world must not re-enter
    stepping = true;
    auto& list = List();
    const size_t n = list.size();  // tweens made by callbacks start next frame
    for (size_t i = 0; i < n; ++i) {
        // Tweens, their targets and transforms live all over the heap: fetch ahead.
        if (i + 8 < n) __builtin_prefetch(list[i + 8].get());
        if (i + 4 < n) {
            const TweenState* ahead = list[i + 4].get();
            if (ahead->token) __builtin_prefetch(ahead->token);
            if (ahead->tr) __builtin_prefetch(ahead->tr);
        }
        TweenState* s = list[i].get();
        Advance(*s, s->unscaled ? unscaledDelta : scaledDelta);
    }
    // Callbacks may have killed tweens anywhere in the list, so compact in a second pass.
    if (!anyEnded) {
        stepping = false;
        return;
    }
    anyEnded = false;
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]->killed && !list[i]->complete) {
            if (w != i) list[w] = std::move(list[i]);
            ++w;
        }
    list.resize(w);
    stepping = false;
}

void Tweens::InstallHook() {
    if (hookInstalled) return;
    hookInstalled = true;
    World::Get().AddHook(Phase::AfterLateUpdate, [] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace platform

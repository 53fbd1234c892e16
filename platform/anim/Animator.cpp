/*
 * Runs a state machine that plays animation clips on an object and its children. Setting a
 * controller loads the parameter defaults and enters a start state; callers then change
 * parameters, and one shared hook evaluates the active animators after the late update. An
 * evaluation takes at most one transition, advances time_, applies the clip's tracks and last
 * sends the events it passed. state_ is -1 while nothing plays, and targets_ is rebuilt on
 * entering a state so that its entries line up with the clip's tracks.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {
// Raw pointers to the living animators, templates included. Both constructors add to it and the
// destructor removes, so a new constructor must register as well or its object would not be
// evaluated.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> v;
    return v;
}
bool hookInstalled = false;
const std::string kEmpty;
}  // namespace

Animator::Animator() {
    Live().push_back(this);
    InstallHook();
}
// targets_ is left out on purpose of the state copied here: the original's entries point at its
// own children. The copy goes on from the same state and time and finds its own targets in its
// first Evaluate.
Animator::Animator(const Animator& o)
    : Behaviour(o),
      unscaledTime(o.unscaledTime),
      controller_(o.controller_),
      speed_(o.speed_),
      params_(o.params_),
      state_(o.state_),
      time_(o.time_),
      entered_(o.entered_) {
    Live().push_back(this);
    InstallHook();
}
Animator::~Animator() { std::erase(Live(), this); }

// The first animator built installs one hook that serves them all; the flag keeps later ones from
// adding another, which would advance time twice a frame.
void Animator::InstallHook() {
    if (hookInstalled) return;
    hookInstalled = true;
    // Default drivers for sprite tracks; a front end may replace them.
    if (!AnimatorBindings::alpha)
        AnimatorBindings::alpha = [](GameObject* go, float a) {
            // The comma expression sets the alpha and then returns true, meaning a component was
            // found. A sprite renderer is preferred over a UI graphic.
            if (auto* sr = go ? go->GetComponent<SpriteRenderer>() : nullptr) return sr->color.a = a, true;
            if (auto* g = go ? go->GetComponent<Graphic>() : nullptr) return g->color.a = a, true;
            return false;
        };
    if (!AnimatorBindings::sprite)
        AnimatorBindings::sprite = [](GameObject* go, const std::string& name) {
            auto* sr = go ? go->GetComponent<SpriteRenderer>() : nullptr;
            if (sr) sr->setSprite(name);
            return sr != nullptr;
        };
    World::Get().AddHook(Phase::AfterLateUpdate, [] {
        auto list = Live();  // events may create or destroy animators
        for (Animator* a : list) {
            // The copied list may hold pointers to animators destroyed by an earlier one's events,
            // so each is looked up again before it is touched. Animators created meanwhile wait
            // for the next frame.
            if (std::find(Live().begin(), Live().end(), a) == Live().end()) continue;
            if (!a->gameObject() || a->gameObject()->isTemplate() || !a->isActiveAndEnabled()) continue;
            a->Evaluate(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    });
}

// Starts afresh: old parameter values and the old state are dropped, even when the same controller
// is set again. A null controller, or one without states, leaves state_ at -1 and nothing plays.
// An empty or unknown default name falls back to the first state.
void Animator::setController(AnimatorControllerPtr c) {
    controller_ = std::move(c);
    params_.clear();
    state_ = -1;
    targets_->clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters) params_[p.name] = {p.type, p.defaultValue};
    int def = controller_->defaultState.empty() ? 0 : StateIndex(controller_->defaultState);
    if (def < 0) {
        Log::Warn("Animator on '", name(), "': no default state '", controller_->defaultState, "'");
        def = 0;
    }
    if (!controller_->states.empty()) Enter(def, 0);
}

// Only starts an animator that has no state yet, so a copy made in mid-play keeps its state and
// parameters instead of going back to the defaults.
void Animator::Awake() {
    if (controller_ && state_ < 0 && !controller_->states.empty()) setController(controller_);
}

// With duplicate names the first state wins; -1 means not found, and callers must check it before
// indexing.
int Animator::StateIndex(const std::string& n) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->states.size(); ++i)
        if (controller_->states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Looks up a parameter for the setters and getters, and returns null with a warning if it is
// unknown or of the wrong type. Bool and Trigger stand in for each other, as both are kept as 0 or
// 1; Int and Float do not mix.
Animator::Value* Animator::Find(const std::string& n, AnimParamType type, const char* what) {
    auto it = params_.find(n);
    if (it == params_.end()) {
        Log::Warn("Animator on '", name(), "': no parameter '", n, "' (", what, ")");
        return nullptr;
    }
    bool compatible = it->second.type == type ||
                      (type == AnimParamType::Bool && it->second.type == AnimParamType::Trigger) ||
                      (type == AnimParamType::Trigger && it->second.type == AnimParamType::Bool);
    if (!compatible) {
        Log::Warn("Animator on '", name(), "': parameter '", n, "' has another type (", what, ")");
        return nullptr;
    }
    return &it->second;
}
const Animator::Value* Animator::Find(const std::string& n, AnimParamType type, const char* what) const {
    return const_cast<Animator*>(this)->Find(n, type, what);
}

// The trigger stays set until a transition that names it is taken or ResetTrigger clears it, so it
// can wait several frames.
void Animator::SetTrigger(const std::string& n) {
    if (auto* v = Find(n, AnimParamType::Trigger, "SetTrigger")) v->v = 1;
}
void Animator::ResetTrigger(const std::string& n) {
    if (auto* v = Find(n, AnimParamType::Trigger, "ResetTrigger")) v->v = 0;
}
void Animator::SetBool(const std::string& n, bool b) {
    if (auto* v = Find(n, AnimParamType::Bool, "SetBool")) v->v = b ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& n) const {
    auto* v = Find(n, AnimParamType::Bool, "GetBool");
    return v && v->v != 0;
}
void Animator::SetInteger(const std::string& n, int i) {
    // Values share one float field, so integers are exact only up to 16777216; 16777217 would be
    // stored as 16777216.
    if (auto* v = Find(n, AnimParamType::Int, "SetInteger")) v->v = static_cast<float>(i);
}
int Animator::GetInteger(const std::string& n) const {
    auto* v = Find(n, AnimParamType::Int, "GetInteger");
    return v ? static_cast<int>(v->v) : 0;
}
void Animator::SetFloat(const std::string& n, float f) {
    // NaN and infinities are ignored and the previous value stays.
    if (!std::isfinite(f)) return;
    if (auto* v = Find(n, AnimParamType::Float, "SetFloat")) v->v = f;
}
float Animator::GetFloat(const std::string& n) const {
    auto* v = Find(n, AnimParamType::Float, "GetFloat");
    return v ? v->v : 0.0f;
}
bool Animator::HasParameter(const std::string& n) const { return params_.count(n) != 0; }

// Jumps at once, without looking at transitions or using up triggers, and restarts the state if it
// is already current. The time is a fraction of the clip: 0.5 in a 2 s clip starts at 1 s.
// Negative or non-finite values become 0.
void Animator::Play(const std::string& stateName, float normalizedTime) {
    int i = StateIndex(stateName);
    if (i < 0) {
        Log::Warn("Animator on '", name(), "': no state '", stateName, "'");
        return;
    }
    Enter(i, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f);
}

const std::string& Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : kEmpty;
}
// Without the state check, asking for an empty name would be true while nothing plays.
bool Animator::IsInState(const std::string& n) const { return state_ >= 0 && currentStateName() == n; }

// time_ is not wrapped for loops, so this goes past 1: 3 s into a 2 s clip gives 1.5. An exit time
// of 2 therefore means two full rounds. A state without a clip, or with a zero-length one, counts
// as 1 s long.
float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    auto& st = controller_->states[static_cast<size_t>(state_)];
    float len = st.clip && st.clip->length > 0 ? st.clip->length : 1.0f;
    return time_ / len;
}
int Animator::GetCurrentClipCount(int layer) const {
    if (layer != 0 || !controller_ || state_ < 0) return 0;
    return controller_->states[static_cast<size_t>(state_)].clip ? 1 : 0;
}

void Animator::Enter(int state, float normTime) {
    state_ = state;
    auto& st = controller_->states[static_cast<size_t>(state)];
    float len = st.clip && st.clip->length > 0 ? st.clip->length : 1.0f;
    time_ = normTime * len;
    // Tells the next Evaluate that this is the state's first frame, so that events at time 0 are
    // sent.
    entered_ = true;
    ResolveTargets();
}

void Animator::ResolveTargets() {
    targets_->clear();
    if (!controller_ || state_ < 0 || !gameObject()) return;
    auto& st = controller_->states[static_cast<size_t>(state_)];
    if (!st.clip) return;
    for (auto& tr : st.clip->tracks) {
        Transform* t = tr.path.empty() ? transform() : transform()->Find(tr.path);
        if (!t) Log::Warn("Animator on '", name(), "': clip '", st.clip->name, "' has no child '", tr.path, "'");
        // A missing child is stored as null rather than skipped: Apply pairs targets with tracks
        // by index, and Evaluate compares the two sizes to notice a stale list.
        targets_->push_back(t);
    }
}

// All conditions must hold, and an exit time, if used, must have been reached as well. A condition
// on an unknown parameter fails, so its transition is not taken.
bool Animator::ConditionsHold(const AnimTransition& t, float normTime) const {
    if (t.hasExitTime && normTime < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return normTime >= 1;  // a bare transition waits for the clip
    for (auto& c : t.conditions) {
        auto it = params_.find(c.param);
        if (it == params_.end()) return false;
        float v = it->second.v;
        switch (c.op) {
            case AnimCondition::Op::If:
                if (v == 0) return false;
                break;
            case AnimCondition::Op::IfNot:
                if (v != 0) return false;
                break;
            case AnimCondition::Op::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case AnimCondition::Op::Less:
                if (!(v < c.threshold)) return false;
                break;
            case AnimCondition::Op::Equals:
                if (v != c.threshold) return false;
                break;
            case AnimCondition::Op::NotEqual:
                if (v == c.threshold) return false;
                break;
        }
    }
    return true;
}

// Order matters: the transition comes first so that a newly entered state is posed in the same
// frame, and events come last so that receivers see the new pose.
void Animator::Evaluate(float dt) {
    if (!controller_ || state_ < 0) return;
    // One transition per frame, any-state transitions first.
    for (int pass = 0; pass < 2; ++pass) {
        bool done = false;
        for (auto& t : controller_->transitions) {
            bool any = t.from.empty() || t.from == "*";
            if ((pass == 0) != any) continue;
            if (!any && t.from != currentStateName()) continue;
            int to = StateIndex(t.to);
            // An any-state transition into the current state is refused unless allowed, as a Bool
            // that stays true would otherwise restart the state in each frame.
            if (to < 0 || (any && to == state_ && !t.canTransitionToSelf)) continue;
            if (!ConditionsHold(t, normalizedTime())) continue;
            for (auto& c : t.conditions) {  // triggers are used up by the transition that took them
                auto it = params_.find(c.param);
                if (it != params_.end() && it->second.type == AnimParamType::Trigger) it->second.v = 0;
            }
            Enter(to, 0);
            done = true;
            break;
        }
        if (done) break;
    }
    auto& st = controller_->states[static_cast<size_t>(state_)];
    if (st.clip && targets_->size() != st.clip->tracks.size()) ResolveTargets();  // a fresh copy
    // -1 lies before the clip's start, so the first frame's span includes events at time 0.
    float before = entered_ ? -1.0f : time_;
    bool first = entered_;
    entered_ = false;
    float step = dt * speed_ * st.speed;
    // A negative speed holds the time still; playback does not run backwards.
    if (!first || step > 0) time_ += std::max(0.0f, step);
    if (!st.clip) return;
    const AnimClip& clip = *st.clip;
    float len = clip.length > 0 ? clip.length : 0.0f;
    // At 2.5 s in a 2 s clip, a looping state is posed at 0.5 and any other holds the last pose at
    // 2.
    float local = len > 0 && st.loop ? std::fmod(time_, len) : std::min(time_, len);
    Apply(local);
    // Events crossed this frame, across loop wraps.
    if (clip.events.empty()) return;
    if (len <= 0) {
        if (first) FireEvents(-1, 0);
        return;
    }
    if (!st.loop) {
        // Both ends are capped at the clip's length, so once the end is passed the span is empty
        // and the last event is not sent again.
        FireEvents(before < 0 ? -1 : std::min(before, len), std::min(time_, len));
        return;
    }
    double from = before;
    int guard = 0;
    // Walks the span one cycle at a time. With a 1 s clip going from 0.9 to 2.2, it sends the
    // events in 0.9 to 1, then 0 to 1, then 0 to 0.2. The guard limits a frame to 100 cycles, so a
    // tiny clip after a long pause cannot stall it.
    while (guard++ < 100) {
        double cycleStart = std::floor(std::max(0.0, from) / len) * len;
        double cycleEnd = cycleStart + len;
        double to = std::min<double>(time_, cycleEnd);
        // A later cycle starts just before 0 so events at time 0 fire again.
        double into = from - cycleStart;
        float localFrom = from < 0 ? -1.0f : (from > 0 && into <= 1e-6 ? -1e-6f : static_cast<float>(into));
        FireEvents(localFrom, static_cast<float>(to - cycleStart));
        if (time_ <= cycleEnd || state_ < 0) break;
        from = cycleEnd;
        if (from >= time_) break;
    }
}

// Sends events later than from and up to and including to. An event at 1.0 is thus sent by the
// frame going from 0.9 to 1.0 and not again by the one from 1.0 to 1.1. A negative from also takes
// in events at or before 0.
void Animator::FireEvents(float from, float to) {
    if (!controller_ || state_ < 0) return;
    auto clip = controller_->states[static_cast<size_t>(state_)].clip;  // keep it while events run
    int state = state_;
    for (auto& e : clip->events) {
        if (!(e.time > from && e.time <= to) && !(from < 0 && e.time <= 0)) continue;
        // Checked before each send, because an earlier event's receiver may have removed the
        // object.
        if (!gameObject()) return;
        gameObject()->SendMessage(e.method, e.arg);
        if (state_ != state) return;  // the event changed state
    }
}

void Animator::Apply(float t) {
    auto& st = controller_->states[static_cast<size_t>(state_)];
    auto& tracks = st.clip->tracks;
    for (size_t i = 0; i < tracks.size() && i < targets_->size(); ++i) {
        Transform* tr = (*targets_)[i].get();
        if (!tr) continue;
        const AnimTrack& k = tracks[i];
        // Changes one axis and keeps the others as they are, so separate tracks can drive X and Y
        // of the same transform.
        auto setAxis = [&](Vector3 v, int axis, float value) {
            v[axis] = value;
            return v;
        };
        switch (k.property) {
            case AnimProperty::LocalPositionX:
            case AnimProperty::LocalPositionY:
            case AnimProperty::LocalPositionZ: {
                // Turns the property into an axis index, 0 to 2. This needs X, Y and Z to stay
                // consecutive in the enum, here and in the scale and angle cases.
                int a = static_cast<int>(k.property) - static_cast<int>(AnimProperty::LocalPositionX);
                tr->setLocalPosition(setAxis(tr->localPosition(), a, k.curve.Evaluate(t)));
                break;
            }
            case AnimProperty::LocalScaleX:
            case AnimProperty::LocalScaleY:
            case AnimProperty::LocalScaleZ: {
                int a = static_cast<int>(k.property) - static_cast<int>(AnimProperty::LocalScaleX);
                tr->setLocalScale(setAxis(tr->localScale(), a, k.curve.Evaluate(t)));
                break;
            }
            case AnimProperty::LocalEulerX:
            case AnimProperty::LocalEulerY:
            case AnimProperty::LocalEulerZ: {
                int a = static_cast<int>(k.property) - static_cast<int>(AnimProperty::LocalEulerX);
                tr->setLocalEulerAngles(setAxis(tr->localEulerAngles(), a, k.curve.Evaluate(t)));
                break;
            }
            case AnimProperty::SpriteAlpha:
                if (AnimatorBindings::alpha) AnimatorBindings::alpha(tr->gameObject(), k.curve.Evaluate(t));
                break;
            case AnimProperty::Sprite: {
                const std::string* name = nullptr;
                // The last key in the list with a time not after t wins, so keys must be in
                // ascending order: with keys at 0, 0.2 and 0.4, t = 0.3 picks the second. Before
                // the first key the sprite is left alone.
                for (auto& [at, sprite] : k.spriteKeys)
                    if (at <= t) name = &sprite;
                if (name && AnimatorBindings::sprite) AnimatorBindings::sprite(tr->gameObject(), *name);
                break;
            }
        }
    }
}

}  // namespace platform

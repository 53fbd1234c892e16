#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Methods.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"  // Keyframe, AnimationCurve

namespace platform {

class Transform;

// What content can describe: clips of keyframed tracks on the animator's object or a child (by
// path): local position, local scale, local euler angles (per axis, Hermite keys), sprite alpha,
// and sprite swaps (step keys); named events (SendMessage on the animator's object); states with
// a clip, loop flag and speed; transitions from one state or from any state, with conditions on
// parameters and an optional exit time. No blending: a transition switches at once.
enum class AnimProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    SpriteAlpha,  // through AnimatorBindings::alpha
    Sprite,       // through AnimatorBindings::sprite, with spriteKeys
};

struct AnimTrack {
    std::string path;  // "" for the animator's own object, else a child path "Body/Head"
    AnimProperty property = AnimProperty::LocalPositionX;
    AnimationCurve curve;                                   // every property but Sprite
    std::vector<std::pair<float, std::string>> spriteKeys;  // time -> sprite name, held until the next
};

struct AnimEvent {
    float time = 0;
    std::string method;  // sent to the animator's object
    MethodArg arg;
};

struct AnimClip {
    std::string name;
    float length = 1;  // seconds
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

struct AnimState {
    std::string name;
    std::shared_ptr<AnimClip> clip;  // may be empty (a state that only waits)
    bool loop = true;
    float speed = 1;
};

enum class AnimParamType { Float, Int, Bool, Trigger };
struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is true
};

struct AnimCondition {
    enum class Op { If, IfNot, Greater, Less, Equals, NotEqual } op = Op::If;
    std::string param;
    float threshold = 0;
};

struct AnimTransition {
    std::string from;  // a state name, or "*" / "" for any state
    std::string to;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the source state (1 = one full clip)
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorController {
    std::string name;
    std::vector<AnimParam> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;  // checked in order; any-state ones first
    std::string defaultState;                 // empty: the first state
};
using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

// Setters the render and UI layers install so clips can drive sprite alpha and sprites without
// this module knowing those classes. Each returns false when the object has nothing to drive.
struct AnimatorBindings {
    static inline std::function<bool(GameObject*, float alpha)> alpha;
    static inline std::function<bool(GameObject*, const std::string& sprite)> sprite;
};

// Plays an AnimatorController. Evaluated once per frame after LateUpdate (scaled time unless
// unscaledTime): transitions first, then the clip pose, then events crossed this frame.
class Animator : public Behaviour {
public:
    Animator();
    Animator(const Animator& o);
    ~Animator() override;

    const AnimatorControllerPtr& controller() const { return controller_; }
    void setController(AnimatorControllerPtr c);  // resets parameters and enters the default state
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = std::isfinite(s) ? s : 1.0f; }
    bool unscaledTime = false;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    void Play(const std::string& stateName, float normalizedTime = 0);
    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const;
    float normalizedTime() const;  // of the current state; grows past 1 while looping
    // Clips of the current state on layer 0 (there is one layer): 1 with a clip, else 0.
    int GetCurrentClipCount(int layer = 0) const;

    void Awake() override;

    // Engine side.
    void Evaluate(float dt);
    static void InstallHook();

private:
    struct Value {
        AnimParamType type;
        float v;
    };
    Value* Find(const std::string& name, AnimParamType type, const char* what);
    const Value* Find(const std::string& name, AnimParamType type, const char* what) const;
    void Enter(int state, float normalizedTime);
    void ResolveTargets();
    bool ConditionsHold(const AnimTransition& t, float normTime) const;
    void Apply(float t);
    void FireEvents(float from, float to);
    int StateIndex(const std::string& name) const;

    AnimatorControllerPtr controller_;
    float speed_ = 1;
    std::map<std::string, Value> params_;
    int state_ = -1;
    float time_ = 0;                               // seconds in the current state
    bool entered_ = false;                         // events at time 0 fire on the first evaluation after entering
    NoCopy<std::vector<Ref<Transform>>> targets_;  // per track of the current clip
    NoCopy<bool> registered_;
};

}  // namespace platform

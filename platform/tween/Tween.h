#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Transform;
class SpriteRenderer;
class Graphic;
class CanvasGroup;
class Camera;

// Easing of a tween's progress. The default is OutQuad: it settles softly into the end value
// without overshoot, which suits the UI pops and moves games start without naming an ease.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Progress t in [0, 1] eased; 0 -> 0 and 1 -> 1 for every kind (Back/Elastic overshoot between).
float EaseValue(Ease e, float t);

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // slopes (value per time unit) on either side of the key
};

// Keyframes with cubic Hermite segments. Outside the keys the end values hold.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);  // flat tangents
    static AnimationCurve Constant(float t0, float t1, float v);

    int AddKey(const Keyframe& k);  // keeps keys sorted by time; returns the index
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

enum class LoopType : uint8_t {
    Restart,      // every cycle runs from the start value
    Yoyo,         // odd cycles run backwards (2 loops: there and back)
    Incremental,  // every cycle continues from where the last one ended
};

namespace detail {
struct TweenState;
}

// A handle to a running tween; copies share it. A default handle, or one whose tween has ended,
// ignores every call. Settings take effect only before the tween starts (after its delay) unless
// noted.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> s) : s_(std::move(s)) {}

    Tween& SetEase(Ease e);
    // The curve is read across its own key time span (first key at progress 0, last at 1).
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever; 0 and 1: once
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaledTime);       // false (default): scaled game time
    Tween& SetRelative(bool relative = true);  // the end value is an offset from the start value
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);  // after every loop cycle, the last included
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);  // on Kill and on completion; not when the target died

    // Ends the tween; with complete = true it first jumps to its end value and fires OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    bool IsActive() const;   // neither killed nor completed
    bool IsPlaying() const;  // active and not paused
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;  // seconds since the start, after the delay
    Object* target() const;

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<detail::TweenState>& state() const { return s_; }

protected:
    std::shared_ptr<detail::TweenState> s_;
};

// A timeline of tweens. Appended tweens run one after another; joined tweens start with the one
// appended last. A tween placed in a sequence is driven by it only. Sequences loop with Restart
// (Yoyo and Incremental act as Restart) and run linear time.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();
    Sequence& Append(const Tween& t);
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atTime, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);
};

// The tween engine. Tweens update once per frame after LateUpdate, in creation order; several
// tweens on one property each write their value, so the one updated last (created last) wins.
// A tween created during the frame gets that frame's delta in its first update; one created by a
// tween callback starts in the next frame. Targets are held by handle: a tween whose target is
// destroyed is dropped silently, with no callback. A zero (or negative) duration applies the end
// value at the next update and completes once, whatever its loops.
class Tweens {
public:
    // World position, local position, one axis of either.
    static Tween Move(Transform* t, const Vector3& to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween LocalMoveZ(Transform* t, float to, float duration);
    // Euler angles in degrees. Absolute: each angle takes the short way to the goal. Relative
    // (SetRelative or the *By forms): the angles are added as they are, so +360 turns once round.
    static Tween Rotate(Transform* t, const Vector3& euler, float duration);
    static Tween LocalRotate(Transform* t, const Vector3& euler, float duration);
    static Tween RotateBy(Transform* t, const Vector3& euler, float duration);
    static Tween LocalRotateBy(Transform* t, const Vector3& euler, float duration);
    // Local scale.
    static Tween Scale(Transform* t, float to, float duration);
    static Tween Scale(Transform* t, const Vector3& to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween ScaleZ(Transform* t, float to, float duration);

    // Any float, through a getter (read once, at the start) and a setter. With a target the tween
    // dies with it and Kill(target) finds it.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    Object* target = nullptr);
    // Colours and alpha of anything, through functions (renderers, UI graphics, camera clear colour).
    static Tween Color(Object* target, std::function<::platform::Color()> get,
                       std::function<void(::platform::Color)> set, ::platform::Color to, float duration);
    // Alpha only: the other channels are read back each frame, so a colour tween can run beside it.
    static Tween Fade(Object* target, std::function<::platform::Color()> get,
                      std::function<void(::platform::Color)> set, float alpha, float duration);
    // A plain alpha value (a canvas group's alpha).
    static Tween Fade(Object* target, std::function<float()> get, std::function<void(float)> set, float alpha,
                      float duration);
    static Tween Delay(float seconds, std::function<void()> fn);  // a tween that only calls back

    // Convenience forms for the renderers and UI (TweenShortcuts.cpp).
    static Tween Color(SpriteRenderer* r, ::platform::Color to, float duration);
    static Tween Fade(SpriteRenderer* r, float alpha, float duration);
    static Tween Color(Graphic* g, ::platform::Color to, float duration);  // UI images and texts
    static Tween Fade(Graphic* g, float alpha, float duration);
    static Tween Fade(CanvasGroup* g, float alpha, float duration);
    static Tween Color(Camera* c, ::platform::Color backgroundTo, float duration);
    static Sequence CreateSequence() { return Sequence::Create(); }

    // Kills the tweens of a target; a game object also stands for its components (its transform).
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(Object* target);
    static int Play(Object* target);
    static bool IsTweening(Object* target);
    static int ActiveCount();

    // Engine side: advances every tween (the AfterLateUpdate hook calls this).
    static void Step(float scaledDelta, float unscaledDelta);
    static void InstallHook();  // once, lazily, when the first tween is made
};

}  // namespace platform

#pragma once
// A position tween placed on an object as a component (the retained-mode UI's popups): it moves the
// object from `from` to `to` over `duration` once played forward, and can be put back at its beginning.
// On a RectTransform it drives the anchored position, elsewhere the local position. When it reaches
// the end it calls `onFinished` (a named method of a component) once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform {

class TweenPosition : public Behaviour {
public:
    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    float duration = 1;  // seconds of scaled time; 0 or less jumps to the end
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    // Called once when the tween reaches `to`.
    Ref<Behaviour> onFinishedTarget;
    std::string onFinishedMethod;

    // Starts (or restarts from where it is) towards `to`.
    void PlayForward();
    // Back at `from` with the clock at 0; stops playing.
    void ResetToBeginning();
    bool isPlaying() const { return playing_; }
    float factor() const { return factor_; }  // 0 at `from`, 1 at `to`

    void Update() override;
    void DeclareMethods(Methods& m) override;

private:
    void Apply();
    float factor_ = 0;
    bool playing_ = false;
};

}  // namespace platform

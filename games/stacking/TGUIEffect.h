#pragma once
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace stacking {

// Base of the screen-transition effects: started at once by startEffect(), animated in the per-frame
// step while isExecuting, and reporting isFinished when it reached its end state (not all do).
class TGUIEffect : public platform::Behaviour {
public:
    platform::Ref<TGUIEffect> startAfterThisEffect;  // kept for the scenes; has no effect
    float secondsToWaitToStart = 0;                  // kept for the scenes; has no effect

    platform::Ref<platform::RectTransform> rect;
    bool isExecuting = false;
    bool isFinished = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    virtual void EffectUpdate() {}
    virtual void startEffect() {}
    virtual void reset() {}
    virtual platform::RectTransform* getRect() const;
};

}  // namespace stacking

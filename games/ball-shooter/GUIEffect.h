#pragma once
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ball_shooter {

// Base of the screen effects: startEffect() arms the effect (a routine), EffectUpdate() animates it
// each frame while isExecuting, reset() puts it back to its initial state.
class GUIEffect : public platform::Behaviour {
public:
    platform::Ref<GUIEffect> startAfterThisEffect;  // no effect
    float secondsToWaitToStart = 0;
    platform::Ref<platform::RectTransform> rect;
    bool isExecuting = false;
    bool isFinished = false;

    // Effects wake before their elements and screens, which start them when a screen opens.
    int executionOrder() const override { return -20; }
    void Awake() override { WakeStep(); }
    void Start() override { StartStep(); }
    void Update() override;
    void OnDisable() override;

    virtual void WakeStep() {}
    virtual void StartStep() {}
    virtual void Initialize();
    virtual void EffectUpdate() {}
    virtual platform::Routine startEffect();
    virtual void reset() {}
    virtual platform::Routine effect();
    virtual platform::RectTransform* getRect() const;
};

}  // namespace ball_shooter

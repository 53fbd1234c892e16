#pragma once
#include "platform/Engine.h"

namespace shell {

// A scale effect for buttons: a pulse chosen by the object's tag ("ButtonScale1" single-direction,
// "ButtonScale2" slow), a quick pulse step for scene-bound events, and reactions to the pointer.
class ButtonEffect : public platform::Behaviour {
public:
    static inline platform::Ref<ButtonEffect> Instance;

    float timer = 0, timer1 = 0, timer2 = 0;
    float scaleSpeed = 0.015f, scaleSpeed1 = 0.005f, scaleSpeed2 = 0.0015f;

    void Start() override;
    void Update() override;
    // One step of the quick pulse.
    void SelfScale();

    void OnMouseEnter() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseExit() override;
    void DeclareMethods(platform::Methods& m) override;

private:
    void SingleDirectionPulse();
    void SlowPulse();
};

}  // namespace shell

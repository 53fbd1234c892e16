#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The bottom wall; holds whether this volley's landing ball is chosen.
class BottomBound : public platform::Behaviour {
public:
    static inline platform::Ref<BottomBound> instance;
    bool firstBallReturnedToPointer = false;
    void Awake() override { instance = this; }
    void OnTriggerEnter2D(platform::Collider2D*) override {}
};

}  // namespace ball_shooter

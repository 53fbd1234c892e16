#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// Measures the shop swipe in screen pixels and lets its power decay.
class BScrollHandler : public platform::Behaviour {
public:
    static inline platform::Ref<BScrollHandler> instance;
    float previousMousePosition = 0, newMousePosition = 0, positionVariation = 0, scrollPower = 0;
    bool isScrolling = false;

    int executionOrder() const override { return -5; }
    void Awake() override { instance = this; }
    void Update() override;
};

}  // namespace ball_shooter

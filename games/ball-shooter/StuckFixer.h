#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// A ball that only meets walls gets a bounce bonus put in its way.
class StuckFixer : public platform::Behaviour {
public:
    static inline platform::Ref<StuckFixer> instance;
    int maxOnlyBoundHits = 15;
    void Awake() override { instance = this; }
    void CreateBouncerAtCenterScreen(float y);
};

}  // namespace ball_shooter

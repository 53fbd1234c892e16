#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The ball resting on the pointer between volleys; its child "Ball" is what each shot copies.
class MainBall : public platform::Behaviour {
public:
    static inline platform::Ref<MainBall> instance;
    void Awake() override { instance = this; }
    void Reset();
};

}  // namespace ball_shooter

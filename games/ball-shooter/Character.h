#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class MainBall;

// The figure under the pointer; shows and hides the resting ball.
class Character : public platform::Behaviour {
public:
    static inline platform::Ref<Character> instance;
    platform::Vector3 originalPosition{0, 0, 0};
    platform::Ref<platform::GameObject> mainBall;

    void Awake() override;
    void Update() override;
    void HideBallSprite();
    void ShowBallSprite();
};

}  // namespace ball_shooter

#pragma once
#include "platform/Engine.h"

namespace jump_splash {

// Keeps the camera at its starting offset from the ball, at a fixed height. Off until the first tap.
class followCamera : public platform::Behaviour {
public:
    static constexpr float kHeight = 7;

    platform::Ref<platform::GameObject> gameObje;  // the ball
    float xPos = 0, zPos = 0;

    void Start() override;
    void Update() override;
};

}  // namespace jump_splash

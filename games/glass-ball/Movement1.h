#pragma once
#include "platform/Engine.h"
#include "platform/tween/Tween.h"

namespace glass_ball {

// An obstacle that goes back and forth between two points, or turns about z without end.
class Movement1 : public platform::Behaviour {
public:
    platform::Vector3 startPosition{0, 0, 0}, endPosition{0, 0, 0};
    float time = 2;  // seconds per move or per turn
    bool shouldRotate = false;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void Rotate();
    void HorizontalMovementToEndPosition();
    void HorizontalMovementToStartPosition();
};

}  // namespace glass_ball

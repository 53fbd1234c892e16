#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// Marks a ball's picture and every skin; they draw on render layer 12.
class BallSprite : public platform::Behaviour {
public:
    void Start() override { gameObject()->setLayer(12); }
};

}  // namespace ball_shooter

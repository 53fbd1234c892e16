#pragma once
#include "platform/Engine.h"

namespace snake_blocks {

// A label that swings between two colours and two x positions.
class ColorC : public platform::Behaviour {
public:
    platform::Color colorStart{1, 0, 0, 1};
    platform::Color colorEnd{0, 1, 0, 1};
    float duration = 1;
    float minimum = -100;
    float maximum = 100;

    void Start() override;
    void Update() override;

private:
    float started_ = 0;
};

}  // namespace snake_blocks

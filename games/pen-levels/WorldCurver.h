#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Feeds the curved-world strength to the level materials every frame.
class WorldCurver : public platform::Behaviour {
public:
    float curveStrength = 0.01f;

    void OnEnable() override;
    void Update() override;

private:
    int curveStrengthID_ = -1;
};

}  // namespace pen_levels

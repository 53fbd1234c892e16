#pragma once
#include "platform/tween/Tween.h"

namespace knife {

// One rotation step of a log: `z` degrees added to its angle over `time` seconds, eased by `curve`.
struct RotationVariation {
    float time = 1;
    float z = 90;
    platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace knife

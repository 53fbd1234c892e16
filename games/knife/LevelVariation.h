#pragma once
#include <vector>

namespace knife {

// One layout of a log: obstacle knives and, by chance, apples at rim angles (degrees).
struct LevelVariation {
    float applePosibility = 0.5f;
    std::vector<float> AppleAngles;
    std::vector<float> KnifeAngles;
};

}  // namespace knife

#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// The one engine generator. Deterministic for a seed, so tests and monkey runs repeat exactly.
class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  // an empty range returns min; reversed gives (max, min]
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static uint64_t NextU64();
};

}  // namespace platform

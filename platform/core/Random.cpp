/*
 * Produces all random values from one shared 128-bit state. InitState spreads a seed over both
 * words, NextU64 advances them, and the other functions draw from NextU64, so each call shifts the
 * sequence for every later one.
 */
#include "platform/core/Random.h"

namespace platform {
namespace {
uint64_t s0 = 0x9E3779B97F4A7C15ull, s1 = 0xD1B54A32D192ED03ull;
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    s0 = SplitMix(seed);
    s1 = SplitMix(seed);
    // An all-zero state would produce zeros for ever.
    if (s0 == 0 && s1 == 0) s1 = 1;
}

uint64_t Random::NextU64() {  // xorshift128+
    uint64_t x = s0;
    const uint64_t y = s1;
    s0 = y;
    x ^= x << 23;
    s1 = x ^ y ^ (x >> 17) ^ (y >> 26);
    return s1 + y;
}

int Random::Range(int lo, int hi) {
    if (hi == lo) return lo;
    if (hi < lo) {  // reversed bounds: the first is still included and the second excluded, (hi, lo]
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(lo) - hi);
        // With lo = 5 and hi = 2 the span is 3, giving 5, 4 or 3.
        return static_cast<int>(lo - static_cast<int64_t>(NextU64() % span));
    }
    // Subtracting in 64 bits keeps ranges wider than an int from overflowing.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(NextU64() % span));
}

// The shift leaves 24 bits, which a float holds exactly; the largest, divided by itself, gives
// exactly 1.
float Random::value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        // Rejecting points outside keeps the spread even, without crowding the centre.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float l = glm::length(p);
        // Very short vectors are redrawn, since their direction would be imprecise.
        if (l > 1e-3f) return p / l;
    }
}

}  // namespace platform

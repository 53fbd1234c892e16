#pragma once
// Integer steps on numbers that come from outside (the store, the host): they saturate at the int
// limits instead of overflowing.
#include <algorithm>
#include <limits>

namespace platform {

inline int AddSaturated(int a, long long b) {
    constexpr long long kLimit = 1LL << 40;  // far beyond any int sum, far below long long overflow
    const long long sum = static_cast<long long>(a) + std::clamp(b, -kLimit, kLimit);
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int MulSaturated(int a, int b) {
    const long long product = static_cast<long long>(a) * b;  // exact: two ints fit in a long long
    return static_cast<int>(
        std::clamp<long long>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace platform

#pragma once
#include <functional>

namespace snake_blocks {

// The draws of the rows and blocks: the engine generator, or a scripted sequence in tests.
class BlockRandom {
public:
    static inline std::function<int(int, int)> scripted;  // empty: the engine generator
    // A uniform int in [minInclusive, maxExclusive).
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace snake_blocks

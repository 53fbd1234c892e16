/*
 * Sends each draw to scripted when one is set, otherwise to the engine's generator.
 */
#include "games/snake-blocks/BlockRandom.h"

#include "platform/core/Random.h"

namespace snake_blocks {

int BlockRandom::Range(int minInclusive, int maxExclusive) {
    return scripted ? scripted(minInclusive, maxExclusive) : platform::Random::Range(minInclusive, maxExclusive);
}

}  // namespace snake_blocks

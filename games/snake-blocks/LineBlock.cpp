/*
 * Hides the whole _LineSet, then shows one entry by a fresh draw each time the piece is enabled or
 * started.
 */
#include "games/snake-blocks/LineBlock.h"

#include "games/snake-blocks/BlockRandom.h"

namespace snake_blocks {

using namespace platform;

void LineBlock::OnEnable() { _InitObject(); }
void LineBlock::Start() { _InitObject(); }

void LineBlock::_InitObject() {
    _Count = BlockRandom::Range(0, 2);
    for (auto& l : _LineSet)
        if (l) l->SetActive(false);
    // Variant 0 or 2; the middle one is never shown.
    const size_t shown = _Count == 0 ? 0 : 2;
    // A set with fewer than three entries shows nothing when the draw is 1.
    if (shown < _LineSet.size() && _LineSet[shown]) _LineSet[shown]->SetActive(true);
}

}  // namespace snake_blocks

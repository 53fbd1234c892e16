/*
 * Derives a tile's marks from the sprite it carries: Shown turns the sprite into a number, and
 * Refresh applies it, writing only what differs because it runs every frame.
 */
#include "games/pen-levels/LevelTileMarks.h"

#include "games/pen-levels/ButtonCanvasN.h"

namespace pen_levels {

using namespace platform;

int LevelTileMarks::Shown() const {
    if (!bc || !tile) return 0;
    const std::string& s = tile->sprite;
    if (s == bc->lockedSprite) return -1;
    if (s == bc->threeStar) return 3;
    if (s == bc->twoStar) return 2;
    if (s == bc->oneStar) return 1;
    return 0;
}

void LevelTileMarks::Refresh() {
    const int n = Shown();
    if (lockMark && lockMark->activeSelf() != (n < 0)) lockMark->SetActive(n < 0);
    if (starRow && starRow->activeSelf() != (n >= 0)) starRow->SetActive(n >= 0);
    // For n = 2, stars 0 and 1 are lit and star 2 is not; for n = -1 none is.
    for (int i = 0; i < 3; ++i) {
        Image* star = stars[static_cast<size_t>(i)].get();
        const Color& c = i < n ? lit : unlit;
        if (star && star->color != c) star->color = c;
    }
}

}  // namespace pen_levels

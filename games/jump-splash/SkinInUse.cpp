/*
 * Every frame reads the palette in use from the `color` string that `choseLevel` holds, then gives
 * each entry's fill and note opposite states and places the tag under the entry in use. An index
 * of -1 matches no entry, so the fills and the tag hide and the notes show.
 */
#include "games/jump-splash/SkinInUse.h"

#include <string>

namespace jump_splash {

using namespace platform;

// Accepts exactly "color" and one digit from 0 to 3: "color2" gives 2, while "color7" and
// "color12" give -1.
int SkinInUse::PaletteInUse() const {
    const choseLevel* c = chose.get();
    if (!c || c->color.size() != 6 || c->color.compare(0, 5, "color") != 0) return -1;
    const int k = c->color[5] - '0';
    return k >= 0 && k < 4 ? k : -1;
}

void SkinInUse::LateUpdate() {
    const int used = PaletteInUse();
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool inUse = static_cast<int>(i) == used && entries[i];
        if (i < fills.size() && fills[i] && fills[i]->activeSelf() != inUse) fills[i]->SetActive(inUse);
        // The tag takes the note's place: an entry in use is not "not open".
        if (i < notes.size() && notes[i] && notes[i]->activeSelf() == inUse) notes[i]->SetActive(!inUse);
    }
    if (!tag) return;
    Image* e =
        used >= 0 && static_cast<size_t>(used) < entries.size() ? entries[static_cast<size_t>(used)].get() : nullptr;
    if (tag->gameObject()->activeSelf() != (e != nullptr)) tag->gameObject()->SetActive(e != nullptr);
    if (e)
        tag->setAnchoredPosition(static_cast<RectTransform*>(e->transform())->anchoredPosition() - Vector2(0, tagDrop));
}

}  // namespace jump_splash

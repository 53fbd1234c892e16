#pragma once
#include <vector>
#include "games/jump-splash/choseLevel.h"

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace jump_splash {

// Marks the skin in use on the selector row: the entry of the palette the tiles are painted with (the
// one `choseLevel` picked for this run) gets its colour filled in the middle and the tag under it, in
// place of its "not open" note; with no palette picked yet, the tag hides.
class SkinInUse : public platform::Behaviour {
public:
    platform::Ref<choseLevel> chose;
    std::vector<platform::Ref<platform::Image>> entries;
    std::vector<platform::Ref<platform::GameObject>> fills;  // per entry, shown while it is in use
    std::vector<platform::Ref<platform::GameObject>> notes;  // per entry, its "not open" note
    platform::Ref<platform::RectTransform> tag;
    float tagDrop = 52;  // how far under the entry's centre the tag stands

    // The palette index the tiles are painted with, or -1 before one is picked.
    int PaletteInUse() const;
    void LateUpdate() override;
};

}  // namespace jump_splash

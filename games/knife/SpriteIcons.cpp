/*
 * Compares the image's sprite with every look each frame, writing only what differs.
 */
#include "games/knife/SpriteIcons.h"

#include "platform/ui/Image.h"

namespace knife {

using namespace platform;

void SpriteIcons::LateUpdate() { Apply(); }

void SpriteIcons::Apply() {
    auto* image = GetComponent<Image>();
    if (!image) return;
    for (const Look& look : looks) {
        // A sprite that matches no look hides all listed parts but leaves the caption unchanged.
        const bool on = image->sprite == look.sprite;
        for (const Ref<GameObject>& part : look.shown)
            if (part && part->activeSelf() != on) part->SetActive(on);
        if (on && caption && caption->text != look.caption) caption->text = look.caption;
    }
}

}  // namespace knife

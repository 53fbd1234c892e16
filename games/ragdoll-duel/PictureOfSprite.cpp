/*
 * Compares its image's sprite with the last one seen each frame and switches the pictures only on
 * a change; entries beyond the shorter of the two lists are ignored.
 */
#include "games/ragdoll-duel/PictureOfSprite.h"

#include "platform/ui/UI.h"

namespace ragdoll_duel {

using namespace platform;

void PictureOfSprite::Start() { Show(); }
void PictureOfSprite::LateUpdate() { Show(); }

void PictureOfSprite::Show() {
    auto* image = GetComponent<Image>();
    if (!image || (!first_ && image->sprite == shown_)) return;
    first_ = false;
    shown_ = image->sprite;
    for (size_t i = 0; i < Pictures.size() && i < Sprites.size(); ++i)
        if (Pictures[i]) Pictures[i]->SetActive(Sprites[i] == shown_);
}

}  // namespace ragdoll_duel

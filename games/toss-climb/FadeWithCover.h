#pragma once
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace toss_climb {

// A canvas (through its group) or a world caption that fades as the black cover over the world does the
// other way: the menu's texts leave as the cover comes in before the play scene opens, the play
// scene's hints come as its cover goes, so no text stands alone on the black.
class FadeWithCover : public platform::Behaviour {
public:
    platform::Ref<platform::SpriteRenderer> cover;

    void LateUpdate() override;
};

}  // namespace toss_climb

/*
 * Picks once, in Start, a random texture or pen colour for the object's own renderer; with no
 * renderer or nothing to pick from, the material stays as it was.
 */
#include "games/pen-levels/RandomColors.h"

#include "games/pen-levels/Pen.h"
#include "platform/render/MeshRenderer.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void RandomColors::Start() {
    if (GameObject* player = GameObject::FindWithTag("Player")) pen = player->GetComponent<Pen>();
    auto* r = GetComponent<MeshRenderer>();
    if (!r) return;
    // An empty texture list does not fall back to the pen's colours.
    if (textureChange) {
        if (!textures.empty())
            r->material()->SetTexture(
                "_MainTex", textures[static_cast<size_t>(Random::Range(0, static_cast<int>(textures.size())))]);
    } else if (pen && !pen->colors.empty()) {
        r->material()->color = pen->colors[static_cast<size_t>(Random::Range(0, static_cast<int>(pen->colors.size())))];
    }
}

}  // namespace pen_levels

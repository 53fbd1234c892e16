/*
 * Gives its object the opposite opacity of the cover every frame: a cover at alpha 0.25 leaves the
 * text at 0.75.
 */
#include "games/toss-climb/FadeWithCover.h"

#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"

namespace toss_climb {

using namespace platform;

void FadeWithCover::LateUpdate() {
    if (!cover) return;
    const float alpha = 1 - cover->color.a;
    // With both components present, only the group is faded.
    if (auto* group = GetComponent<CanvasGroup>()) {
        if (group->alpha != alpha) group->alpha = alpha;
    } else if (auto* caption = GetComponent<TextMesh>()) {
        caption->color.a = alpha;
    }
}

}  // namespace toss_climb

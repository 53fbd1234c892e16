/*
 * Places two texts from their current preferred widths each frame, changing only their x; if
 * either is missing, nothing moves.
 */
#include "games/ball-shooter/CentredPair.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ball_shooter {

using namespace platform;

void CentredPair::LateUpdate() {
    if (!first || !second) return;
    const float a = first->preferredWidth(), b = second->preferredWidth();
    // Widths 100 and 40 with gap 16 around 0 take 156 in all: left is -78, and the middles come to
    // -28 and 58.
    const float left = centreX - 0.5f * (a + gap + b);
    auto place = [](Text* t, float middle) {
        t->alignment = TextAnchor::MiddleCenter;
        auto* rt = t->GetComponent<RectTransform>();
        if (rt) rt->setAnchoredPosition(Vector2(middle, rt->anchoredPosition().y));
    };
    place(first, left + 0.5f * a);
    place(second, left + a + gap + 0.5f * b);
}

}  // namespace ball_shooter

/*
 * Hands the repetition count to the canvas, then walks the items in order, frequency times over,
 * turning each slot number into a spline parameter and placing a copy there.
 */
#include "games/pen-levels/SplineDecorator.h"

#include "games/pen-levels/BezierSpline.h"
#include "games/pen-levels/ButtonCanvasN.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void SplineDecorator::Awake() {
    if (GameObject* canvas = GameObject::FindWithTag("ButtonCanvas")) bc = canvas->GetComponent<ButtonCanvasN>();
    if (bc) bc->totalNumberPath = static_cast<float>(frequency);
    if (frequency <= 0 || items.empty() || !spline) return;
    const int count = static_cast<int>(items.size());
    const int n = frequency * count;
    // An open spline divides by n - 1 so the last copy lands on t = 1: 5 copies step by 0.25. A
    // loop divides by n, as t = 1 is its start again; a single copy does too, to avoid a division
    // by zero.
    const float step = (spline->Loop() || n == 1) ? 1.0f / static_cast<float>(n) : 1.0f / static_cast<float>(n - 1);
    for (int f = 0; f < frequency; ++f) {
        for (int i = 0; i < count; ++i) {
            GameObject* item = items[static_cast<size_t>(i)].get();
            // An empty item still uses up its slot, so the later ones keep their places.
            if (!item) continue;
            const float t = static_cast<float>(f * count + i) * step;
            GameObject* copy = Instantiate(item);
            Vector3 at = spline->GetPoint(t);
            copy->transform()->setLocalPosition(at);
            if (lookForward) copy->transform()->LookAt(at + spline->GetDirection(t));
            copy->transform()->SetParent(transform(), true);
        }
    }
}

}  // namespace pen_levels

#pragma once
// Engine side: the flattened UI of all root canvases, in draw order (later = on top).
#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Graphic;
class RectTransform;

struct UIElement {
    Graphic* graphic;
    RectTransform* rect;
    std::array<Vector2, 4> corners;  // screen: bottom-left, bottom-right, top-right, top-left
    float alpha;                     // canvas groups times the element's renderer alpha
    bool interactable;               // canvas groups
    bool blocksRaycasts;             // canvas groups
};

// Lays out and collects every active, enabled graphic under the active, enabled root canvases.
void CollectUI(std::vector<UIElement>& out);
bool QuadContains(const std::array<Vector2, 4>& c, Vector2 p);

}  // namespace platform

#pragma once
// Engine side: the flattened UI of all root canvases, in draw order (later = on top).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Component;
class Graphic;
class RectTransform;

// What a component is, by its dynamic type, cached per type (dynamic_cast is costly on hot paths).
enum UIKind : uint16_t {
    kRect = 1,
    kGraphic = 2,
    kImage = 4,
    kText = 8,
    kGroup = 16,
    kSelectable = 32,
    kCanvas = 64,
    kMask = 128
};
uint16_t UIKindOf(const Component* c);

struct UIElement {
    Graphic* graphic;
    uint16_t kind;
    RectTransform* rect;
    std::array<Vector2, 4> corners;        // screen: bottom-left, bottom-right, top-right, top-left
    Vector2 size;                          // the rect's own size (canvas units), as laid out this frame
    float alpha;                           // canvas groups times the element's renderer alpha
    bool interactable;                     // canvas groups
    bool blocksRaycasts;                   // canvas groups
    bool clipped = false;                  // under a RectMask2D: drawn and hit only inside `clip`
    Vector2 clipMin{0, 0}, clipMax{0, 0};  // screen box of the masks above, intersected
};

// Lays out and collects every active, enabled graphic under the active, enabled root canvases.
void CollectUI(std::vector<UIElement>& out);
bool QuadContains(const std::array<Vector2, 4>& c, Vector2 p);
// A pointer hit on the element: inside its quad and, when clipped, inside its clip box.
bool UIHit(const UIElement& e, Vector2 p);

}  // namespace platform

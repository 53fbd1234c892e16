/*
 * Sets the renderer's sorting order once at start; an Order of 0 means 600.
 */
#include "games/hook-arena/OnTextLayer.h"

#include "platform/render/Renderer.h"

namespace hook_arena {

void OnTextLayer::Start() {
    if (Order == 0) Order = 600;
    if (auto* r = GetComponent<platform::Renderer>()) r->sortingOrder = Order;
}

}  // namespace hook_arena

/*
 * Turns a box's size and edge radius into one four-cornered shape centred on the collider's
 * offset.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

namespace platform {

void BoxCollider2D::setSize(const Vector2& s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
    size_ = s;
    MarkShapeDirty();
}
void BoxCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = std::max(r, 0.0f);
    MarkShapeDirty();
}
void BoxCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    ColliderShape2D s;
    // The edge radius enlarges the box without rounding it: size (1, 2) with radius 0.1 gives half
    // extents (0.6, 1.1).
    Vector2 h = glm::abs(size_) * 0.5f + Vector2(edgeRadius_);
    Vector2 o = offset();
    s.center = o;
    s.points = {o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y), o + Vector2(-h.x, h.y)};
    out.push_back(std::move(s));
}

}  // namespace platform

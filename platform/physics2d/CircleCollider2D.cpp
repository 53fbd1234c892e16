/*
 * Turns a radius into a single circle shape centred on the collider's offset.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <cmath>

namespace platform {

void CircleCollider2D::setRadius(float r) {
    if (!std::isfinite(r)) return;
    radius_ = r;
    MarkShapeDirty();
}
void CircleCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    ColliderShape2D s;
    s.circle = true;
    s.center = offset();
    // A negative radius is stored as given but built by its magnitude.
    s.radius = std::fabs(radius_);
    out.push_back(std::move(s));
}

}  // namespace platform

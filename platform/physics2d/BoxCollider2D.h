/*
 * Describes a box collider by its size and edge radius, whose setters mark the shape dirty so that
 * live fixtures are rebuilt.
 */
#pragma once
#include "platform/physics2d/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(const Vector2& s);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    Vector2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace platform

/*
 * Describes a circle collider by one radius, whose setter marks the shape dirty after a change.
 */
#pragma once
#include "platform/physics2d/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform

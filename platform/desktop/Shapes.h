#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace platform::desktop {

// A shape as convex polygons in the unit square (u right, v up, both 0..1), ready to be clipped by
// a fill and mapped onto a quad or a sprite.
using Polygon = std::vector<Vector2>;

// `aspect` is width / height of the drawn shape (keeps rounded corners round).
void ShapePieces(SpriteShape shape, float aspect, std::vector<Polygon>& out);
// Triangles of a simple polygon (any winding, may be concave), appended as convex pieces.
void Triangulate(const std::vector<Vector2>& outline, std::vector<Polygon>& out);
// Clips every piece to an image fill (method 1 horizontal, 2 vertical, 3 radial 360).
void ApplyFill(int method, float amount, int origin, bool clockwise, std::vector<Polygon>& pieces);

}  // namespace platform::desktop

/*
 * Derives the inner geometry of the field from its walls, taking each wall's centre from its
 * transform and its thickness from its BoxCollider2D. An unset wall counts as position 0 with
 * empty bounds.
 */
#include "games/ball-shooter/BGameBounds.h"

#include <cmath>

#include "platform/physics2d/BoxCollider2D.h"

namespace ball_shooter {

using namespace platform;

namespace {
Bounds WallBounds(GameObject* wall) {
    if (!wall) return {};
    auto* box = wall->GetComponent<BoxCollider2D>();
    return box ? box->bounds() : Bounds{};
}
float X(GameObject* g) { return g ? g->transform()->position().x : 0.0f; }
float Y(GameObject* g) { return g ? g->transform()->position().y : 0.0f; }
}  // namespace

void BGameBounds::Awake() { instance = this; }

Bounds BGameBounds::leftBoundSize() const { return WallBounds(leftBound); }
Bounds BGameBounds::upperBoundSize() const { return WallBounds(uppderBound); }
Bounds BGameBounds::rightBoundSize() const { return WallBounds(rightBound); }

Vector2 BGameBounds::topLeftCorner() const {
    // Half the thickness leads from a wall's centre to its inner face: a left wall at x -3 that is
    // 1 wide gives -2.5. This holds only while the collider is centred on the transform.
    return {X(leftBound) + leftBoundSize().size().x * 0.5f, Y(uppderBound) - upperBoundSize().size().y * 0.5f};
}

float BGameBounds::GetWidth() const {
    float left = X(leftBound) + leftBoundSize().size().x * 0.5f;
    float right = X(rightBound) - rightBoundSize().size().x * 0.5f;
    return std::fabs(right - left);
}

}  // namespace ball_shooter

#pragma once
#include "platform/physics2d/Collider2D.h"

namespace platform {

// Closed outlines (paths) in local space; each concave path is split into convex pieces of at most
// 8 vertices.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void setPathCount(int n);
    const std::vector<Vector2>& GetPath(int i) const;
    void SetPath(int i, const std::vector<Vector2>& points);
    // The first path.
    const std::vector<Vector2>& points() const { return GetPath(0); }
    void setPoints(const std::vector<Vector2>& p) { SetPath(0, p); }
    int GetTotalPointCount() const;
    // Replaces all paths with one outline (a sprite's outline), split into convex pieces.
    void CreateFromOutline(const std::vector<Vector2>& outline);
    void CreatePrimitive(int sides, const Vector2& scale = Vector2(1, 1), const Vector2& offset = Vector2(0, 0));
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;
    // Added at run time with no path set, on an object showing a sprite: takes the sprite's outline.
    void Awake() override;

    // Splits a simple polygon (any winding) into convex pieces of at most maxVertices.
    static std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& outline, int maxVertices = 8);

private:
    std::vector<std::vector<Vector2>> paths_;
    bool pathsSet_ = false;  // a path was given (by content or code): the sprite's outline is not taken
    NoCopy<std::vector<ColliderShape2D>> cache_;
    NoCopy<bool> cacheValid_;
};

}  // namespace platform

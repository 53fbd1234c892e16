/*
 * Turns outlines into convex shapes for a 2D collider. Every path edit marks the cache invalid and
 * the shape dirty; BuildShapes then cleans and decomposes each path once, stores the pieces
 * without the offset, and hands out shifted copies. Decompose clips ears into triangles and joins
 * them again where the result stays convex. The helpers rely on counter-clockwise order, which
 * Clean establishes.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {
// Twice the signed area of triangle o, a, b: positive for a left turn, zero on a line. With o
// (0,0), a (1,0), b (0,1) it is 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
// Shoelace sum: positive for counter-clockwise order, so the unit square gives 1 and its reverse
// -1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return 0.5f * a;
}
// Expects counter-clockwise points, since a right turn is what fails the test; the small tolerance
// lets nearly flat corners pass.
bool IsConvex(const std::vector<Vector2>& p) {
    size_t n = p.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
    return true;
}
// Points on an edge count as inside, so a vertex touching a candidate ear also blocks it. The
// triangle must be counter-clockwise.
bool PointInTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
// Cleans an outline: drops repeated and collinear points, makes it counter-clockwise.
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
    std::vector<Vector2> p;
    for (const Vector2& v : in) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        if (!p.empty() && glm::length(v - p.back()) < 1e-5f) continue;
        p.push_back(v);
    }
    while (p.size() > 1 && glm::length(p.front() - p.back()) < 1e-5f) p.pop_back();
    bool changed = true;
    // Erasing a point shifts the next into its place and i then steps past it, so passes repeat
    // until one removes nothing.
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            const Vector2& a = p[(i + n - 1) % n];
            const Vector2& b = p[i];
            const Vector2& c = p[(i + 1) % n];
            // Cross divided by the length of a-c is b's distance from that line, so the limit is a
            // distance and not an area. The floor avoids dividing by zero when a and c coincide.
            float scale = std::max(glm::length(c - a), 1e-6f);
            if (std::fabs(Cross(a, b, c)) / scale < 1e-6f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    if (p.size() >= 3 && SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}
}  // namespace

std::vector<std::vector<Vector2>> PolygonCollider2D::Decompose(const std::vector<Vector2>& outline, int maxVertices) {
    std::vector<std::vector<Vector2>> out;
    std::vector<Vector2> p = Clean(outline);
    if (p.size() < 3) return out;
    maxVertices = std::max(3, maxVertices);
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) {
        out.push_back(p);
        return out;
    }
    // Ear clipping into triangles (indices into p).
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    std::vector<std::vector<int>> pieces;
    int guard = 0;
    // Each pass removes one ear, so a simple outline of n points gives n - 2 triangles: an L of 6
    // points gives 4.
    while (idx.size() > 3 && guard++ < 10000) {
        size_t n = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            const Vector2 &a = p[ia], &b = p[ib], &c = p[ic];
            if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                int iv = idx[k];
                if (iv == ia || iv == ib || iv == ic) continue;
                if (PointInTriangle(p[iv], a, b, c)) empty = false;
            }
            if (!empty) continue;
            pieces.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was clipped
    }
    if (idx.size() == 3) pieces.push_back(idx);
    // Merge neighbouring pieces while the result stays convex and small enough (Hertel-Mehlhorn).
    auto poly = [&](const std::vector<int>& ids) {
        std::vector<Vector2> v;
        for (int i : ids) v.push_back(p[i]);
        return v;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                auto& A = pieces[i];
                auto& B = pieces[j];
                // Joining counts the two shared vertices once: two triangles make 3 + 3 - 2 = 4
                // points.
                if (static_cast<int>(A.size() + B.size()) - 2 > maxVertices) continue;
                // A shared edge: A has (u, v), B has (v, u).
                for (size_t ai = 0; ai < A.size() && !merged; ++ai) {
                    int u = A[ai], v = A[(ai + 1) % A.size()];
                    for (size_t bi = 0; bi < B.size(); ++bi) {
                        if (B[bi] != v || B[(bi + 1) % B.size()] != u) continue;
                        // For A = 0,1,2 and B = 0,2,3 the shared edge is u = 2, v = 0: A
                        // contributes 0,1,2 and B adds 3.
                        std::vector<int> m;
                        for (size_t k = 0; k < A.size(); ++k) {
                            m.push_back(A[(ai + 1 + k) % A.size()]);  // starts at v, ends at u
                        }
                        // then B from after u around to before v
                        for (size_t k = 2; k < B.size(); ++k) m.push_back(B[(bi + k) % B.size()]);
                        if (IsConvex(poly(m))) {
                            A = m;
                            // Erasing at j leaves A valid because i < j, but B no longer names the
                            // same piece; the merged flag ends the loops and the search starts
                            // over.
                            pieces.erase(pieces.begin() + static_cast<long>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
    }
    for (auto& ids : pieces) out.push_back(poly(ids));
    return out;
}

PolygonCollider2D::PolygonCollider2D() {
    // A unit square around the origin; pathsSet_ stays false, so Awake may still replace it by a
    // sprite's outline.
    paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::setPathCount(int n) {
    pathsSet_ = true;
    paths_.resize(static_cast<size_t>(std::max(0, n)));
    cacheValid_.value = false;
    MarkShapeDirty();
}
// An index out of range yields a shared empty path, so the function can return a reference for any
// i.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int i) const {
    static const std::vector<Vector2> none;
    if (i < 0 || i >= static_cast<int>(paths_.size())) return none;
    return paths_[static_cast<size_t>(i)];
}
// An index past the end grows the list, with empty paths in the gap: SetPath(3) on one path leaves
// 1 and 2 empty. These add no shapes.
void PolygonCollider2D::SetPath(int i, const std::vector<Vector2>& points) {
    if (i < 0) return;
    pathsSet_ = true;
    if (i >= static_cast<int>(paths_.size())) paths_.resize(static_cast<size_t>(i) + 1);
    paths_[static_cast<size_t>(i)] = points;
    cacheValid_.value = false;
    MarkShapeDirty();
}
int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (auto& p : paths_) n += static_cast<int>(p.size());
    return n;
}
void PolygonCollider2D::CreateFromOutline(const std::vector<Vector2>& outline) {
    pathsSet_ = true;
    paths_.assign(1, outline);
    cacheValid_.value = false;
    MarkShapeDirty();
}
void PolygonCollider2D::CreatePrimitive(int sides, const Vector2& scale, const Vector2& offset) {
    pathsSet_ = true;
    sides = std::clamp(sides, 3, 64);
    std::vector<Vector2> pts;
    for (int i = 0; i < sides; ++i) {
        // Half the scale is the radius: 4 sides at scale (2, 2) give (1,0), (0,1), (-1,0), (0,-1)
        // plus the offset.
        float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        pts.push_back(offset + Vector2(std::cos(a), std::sin(a)) * scale * 0.5f);
    }
    paths_.assign(1, pts);
    cacheValid_.value = false;
    MarkShapeDirty();
}

void PolygonCollider2D::Awake() {
    if (pathsSet_) return;
    auto* renderer = gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer || renderer->sprite().empty()) return;
    const Sprite* sprite = Sprites::Get(renderer->sprite());
    if (!sprite) return;
    std::vector<Vector2> outline = sprite->Outline();
    // Fewer than 3 points enclose nothing, so the present paths stay.
    if (outline.size() < 3) return;
    CreateFromOutline(outline);
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    auto* self = const_cast<PolygonCollider2D*>(this);
    if (!cacheValid_.value) {
        self->cache_->clear();
        for (auto& path : paths_)
            for (auto& piece : Decompose(path, 8)) {
                ColliderShape2D s;
                s.points = piece;
                self->cache_->push_back(std::move(s));
            }
        self->cacheValid_.value = true;
    }
    Vector2 o = offset();
    // The offset is added on the copies, so a change to it needs no new decomposition.
    for (const ColliderShape2D& s : *cache_) {
        ColliderShape2D t = s;
        for (Vector2& p : t.points) p += o;
        out.push_back(std::move(t));
    }
}

}  // namespace platform

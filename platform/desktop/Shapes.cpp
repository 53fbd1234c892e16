/*
 * Describes shapes as convex polygons in the unit square and cuts them down for partly filled
 * images. ShapePieces and Triangulate append pieces to the caller's list; ApplyFill then rewrites
 * that list in place. Fills are cut by half-planes through ClipHalfPlane, which relies on each
 * piece being convex. The built-in shapes list their corners counter-clockwise with v up, and
 * Triangulate turns clockwise outlines round to match.
 */
#include "platform/desktop/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace platform::desktop {
namespace {

constexpr int kCircleSegments = 48;

// Positive when b turns counter-clockwise from a; Triangulate reads both winding and corner
// direction from this sign.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of `poly` where dot(n, p) >= d.
Polygon ClipHalfPlane(const Polygon& poly, Vector2 n, float d) {
    // Walks the edges in order: a corner on or inside the line is kept, and an edge that changes
    // sides adds its crossing point. The order of corners survives, and an empty input gives an
    // empty result.
    Polygon out;
    size_t k = poly.size();
    for (size_t i = 0; i < k; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % k];
        float da = glm::dot(n, a) - d, db = glm::dot(n, b) - d;
        if (da >= 0) out.push_back(a);
        // The signs differ here, so da - db cannot be zero. With da = 0.25 and db = -0.75 the new
        // corner lies a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

Polygon Ellipse(float radius) {
    Polygon p;
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2 * Mathf::PI * i / kCircleSegments;
        p.push_back({0.5f + radius * std::cos(a), 0.5f + radius * std::sin(a)});
    }
    return p;
}

}  // namespace

void ShapePieces(SpriteShape shape, float aspect, std::vector<Polygon>& out) {
    switch (shape) {
        case SpriteShape::Circle: out.push_back(Ellipse(0.5f)); return;
        case SpriteShape::Triangle: out.push_back({{0, 0}, {1, 0}, {0.5f, 1}}); return;
        case SpriteShape::Diamond: out.push_back({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}); return;
        case SpriteShape::Ring: {
            const float outer = 0.5f, inner = 0.36f;
            // A ring is not convex, so it is built as one four-sided piece per segment, each
            // sharing its end edges with its neighbours.
            for (int i = 0; i < kCircleSegments; ++i) {
                float a0 = 2 * Mathf::PI * i / kCircleSegments, a1 = 2 * Mathf::PI * (i + 1) / kCircleSegments;
                Vector2 c{0.5f, 0.5f}, d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
                out.push_back({c + d0 * outer, c + d1 * outer, c + d1 * inner, c + d0 * inner});
            }
            return;
        }
        case SpriteShape::RoundedRect: {
            // Written as a negated test so that NaN also falls back to a square's proportions.
            if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
            // Corner radius a fifth of the shorter side.
            float r = 0.2f * std::min(aspect, 1.0f);
            // The unit square is stretched to the drawn size later, so the u radius is divided by
            // the aspect. At 200 x 100 the aspect is 2, ru is 0.1 and rv is 0.2, which are both 20
            // pixels.
            float ru = r / aspect, rv = r;
            Polygon p;
            const Vector2 centres[4] = {{1 - ru, rv}, {1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}};
            const int steps = 8;
            for (int c = 0; c < 4; ++c) {
                float start = -0.5f * Mathf::PI + c * 0.5f * Mathf::PI;
                // Both ends of the quarter turn are included, nine points a corner; the straight
                // sides are the edges from one corner's last point to the next one's first.
                for (int s = 0; s <= steps; ++s) {
                    float a = start + 0.5f * Mathf::PI * s / steps;
                    p.push_back({centres[c].x + ru * std::cos(a), centres[c].y + rv * std::sin(a)});
                }
            }
            out.push_back(std::move(p));
            return;
        }
        default: out.push_back({{0, 0}, {1, 0}, {1, 1}, {0, 1}}); return;
    }
}

void Triangulate(const std::vector<Vector2>& outline, std::vector<Polygon>& out) {
    std::vector<Vector2> pts = outline;
    if (pts.size() < 3) return;
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. The ear tests below need
    // counter-clockwise order.
    for (size_t i = 0; i < pts.size(); ++i) area += Cross(pts[i], pts[(i + 1) % pts.size()]);
    if (area < 0) std::reverse(pts.begin(), pts.end());
    // Ear clipping; a degenerate remainder is fanned so nothing loops forever.
    size_t guard = pts.size() * pts.size() + 8;
    while (pts.size() > 3 && guard-- > 0) {
        size_t n = pts.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            // A reflex or straight corner cannot be an ear.
            if (Cross(b - a, c - b) <= 0) continue;
            bool inside = false;
            for (size_t j = 0; j < n && !inside; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                // A corner on the ear's edge counts as inside: the cut a-c would pass through it
                // (the corner of an L's notch on its diagonal) and the ear cover the notch.
                Vector2 p = pts[j];
                // Another corner at the same position as one of the ear's own would count as
                // inside and block the ear, so it is passed over.
                if (p == a || p == b || p == c) continue;
                inside = Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
            }
            if (inside) continue;
            out.push_back({a, b, c});
            pts.erase(pts.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (pts.size() >= 3) out.push_back(pts);
}

void ApplyFill(int method, float amount, int origin, bool clockwise, std::vector<Polygon>& pieces) {
    // An amount of 1 or more, NaN, or a method outside 1 to 3 leaves the pieces whole.
    if (method < 1 || method > 3 || !(amount < 1.0f)) return;
    if (!(amount > 0.0f)) {
        pieces.clear();
        return;
    }
    if (method == 1 || method == 2) {
        Vector2 n = method == 1 ? Vector2{1, 0} : Vector2{0, 1};
        // Origin 0 keeps the low side and other values the high side: an amount of 0.3 keeps 0 to
        // 0.3 or 0.7 to 1. A piece wholly cut away stays in the list as an empty polygon.
        for (auto& p : pieces) p = origin == 0 ? ClipHalfPlane(p, -n, -amount) : ClipHalfPlane(p, n, 1 - amount);
        return;
    }
    // Radial: wedges of at most 90 degrees from the origin side, each clipped as two half-planes.
    const float startAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = startAngles[std::clamp(origin, 0, 3)] * Mathf::PI / 180;
    float sweep = amount * 2 * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    // Two half-planes bound a wedge only below 180 degrees, hence the split. An amount of 0.6
    // sweeps 216 degrees and gives three wedges of 72.
    int wedges = static_cast<int>(std::ceil(std::fabs(sweep) / (0.5f * Mathf::PI)));
    std::vector<Polygon> result;
    Vector2 c{0.5f, 0.5f};
    for (int w = 0; w < wedges; ++w) {
        float a0 = start + sweep * w / wedges, a1 = start + sweep * (w + 1) / wedges;
        // A clockwise sweep is negative, so its ends are swapped to keep the normals below
        // pointing into the wedge.
        if (a1 < a0) std::swap(a0, a1);
        Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        // Left of d0 and right of d1 (counter-clockwise wedge from a0 to a1).
        Vector2 n0{-d0.y, d0.x}, n1{d1.y, -d1.x};
        // Each wedge cuts the original pieces, not the previous wedge's output, so a piece that
        // spans two wedges yields two polygons.
        for (auto& p : pieces) {
            Polygon q = ClipHalfPlane(p, n0, glm::dot(n0, c));
            q = ClipHalfPlane(q, n1, glm::dot(n1, c));
            if (q.size() >= 3) result.push_back(std::move(q));
        }
    }
    pieces = std::move(result);
}

}  // namespace platform::desktop

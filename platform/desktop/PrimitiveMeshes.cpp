/*
 * Builds the vertex and index lists of the built-in shapes and hands out pointers to them. Curved
 * shapes are written as a profile of rings that MakeLathe revolves around the Y axis, while the
 * cube lists its faces by corner. Both leave the winding to AddOutward; the flat shapes enclose no
 * point to orient by, so they fix theirs by hand. The first PrimitiveMeshData call builds every
 * shape at every level, and later calls only pick one.
 */
#include "platform/desktop/PrimitiveMeshes.h"

#include <cmath>

#include "platform/core/Math.h"

namespace platform::desktop {
namespace {

void AddTri(MeshData& m, int a, int b, int c) {
    m.indices.push_back(a);
    m.indices.push_back(b);
    m.indices.push_back(c);
}

// Orients a triangle so its normal points away from `inside` (keeps generators simple).
void AddOutward(MeshData& m, int a, int b, int c, Vector3 inside) {
    // The reference stays valid because only the index list grows here, never the positions.
    const Vector3& pa = m.positions[a];
    Vector3 n = glm::cross(m.positions[b] - pa, m.positions[c] - pa);
    // A negative dot product means the normal faces `inside`; swapping two corners reverses it.
    if (glm::dot(n, pa - inside) < 0) std::swap(b, c);
    AddTri(m, a, b, c);
}

MeshData MakeCube() {
    MeshData m;
    // The bits of i choose the signs of x, y and z: corner 5 (binary 101) is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        m.positions.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Corners go around each face's rim, so cutting from the first to the third gives two
    // triangles that don't overlap.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (auto& f : faces) {
        AddOutward(m, f[0], f[1], f[2], {0, 0, 0});
        AddOutward(m, f[0], f[2], f[3], {0, 0, 0});
    }
    return m;
}

// Rings of vertices around the Y axis, from bottom to top; each ring is (y, radius, centre y for
// orientation). Poles get single vertices.
MeshData MakeLathe(const std::vector<Vector3>& profile, int sides) {
    // profile: (radius, y, centreY) per ring
    MeshData m;
    // A pole adds one vertex and a ring adds `sides`, so each ring's first index has to be
    // recorded.
    std::vector<int> ringStart;
    for (auto& p : profile) {
        ringStart.push_back(static_cast<int>(m.positions.size()));
        if (p.x <= 0) {
            m.positions.push_back({0, p.y, 0});
            continue;
        }
        for (int s = 0; s < sides; ++s) {
            float a = 2 * Mathf::PI * s / sides;
            m.positions.push_back({p.x * std::cos(a), p.y, p.x * std::sin(a)});
        }
    }
    for (size_t r = 0; r + 1 < profile.size(); ++r) {
        // Halfway between the two centres on the axis: a cylinder's bottom cap at y -1 is oriented
        // from y -0.5, its side from 0.
        Vector3 inside{0, (profile[r].z + profile[r + 1].z) * 0.5f, 0};
        bool poleA = profile[r].x <= 0, poleB = profile[r + 1].x <= 0;
        int a0 = ringStart[r], b0 = ringStart[r + 1];
        for (int s = 0; s < sides; ++s) {
            // The last side joins back to vertex 0 of the ring, so no seam vertices are
            // duplicated.
            int s1 = (s + 1) % sides;
            if (poleA && poleB) continue;
            if (poleA) {
                AddOutward(m, a0, b0 + s, b0 + s1, inside);
            } else if (poleB) {
                AddOutward(m, a0 + s, a0 + s1, b0, inside);
            } else {
                AddOutward(m, a0 + s, a0 + s1, b0 + s1, inside);
                AddOutward(m, a0 + s, b0 + s1, b0 + s, inside);
            }
        }
    }
    return m;
}

MeshData MakeSphere(int sides, int rings) {
    std::vector<Vector3> prof;
    for (int i = 0; i <= rings; ++i) {
        float t = Mathf::PI * i / rings;
        prof.push_back({0.5f * std::sin(t), -0.5f * std::cos(t), 0});
    }
    return MakeLathe(prof, sides);
}

MeshData MakeCylinder(int sides) {
    // Caps as separate rings so the side and cap faces stay flat.
    std::vector<Vector3> prof = {{0, -1, -0.5f}, {0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, {0, 1, 0.5f}};
    return MakeLathe(prof, sides);
}

MeshData MakeCapsule(int sides, int cap) {
    std::vector<Vector3> prof;
    // A quarter turn from the bottom pole to radius 0.5 at y -0.5. The second loop starts at the
    // same radius at y 0.5, so the band between them becomes the straight side.
    for (int i = 0; i <= cap; ++i) {
        float t = 0.5f * Mathf::PI * i / cap;
        prof.push_back({0.5f * std::sin(t), -0.5f - 0.5f * std::cos(t), -0.5f});
    }
    for (int i = 0; i <= cap; ++i) {
        float t = 0.5f * Mathf::PI + 0.5f * Mathf::PI * i / cap;
        prof.push_back({0.5f * std::sin(t), 0.5f - 0.5f * std::cos(t), 0.5f});
    }
    return MakeLathe(prof, sides);
}

MeshData MakeFlat(bool plane) {
    MeshData m;
    m.twoSided = true;
    if (plane) {
        m.positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        // Normal +Y.
        AddTri(m, 0, 2, 1);
        AddTri(m, 0, 3, 2);
    } else {
        m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        // Normal -Z.
        AddTri(m, 0, 3, 2);
        AddTri(m, 0, 2, 1);
    }
    return m;
}

}  // namespace

const MeshData* PrimitiveMeshData(PrimitiveMesh mesh, int detail) {
    // Local statics are built once, on the first call, and live until the program exits: callers
    // must not free the result.
    static const MeshData cube = MakeCube(), plane = MakeFlat(true), quad = MakeFlat(false);
    static const MeshData spheres[3] = {MakeSphere(8, 6), MakeSphere(14, 9), MakeSphere(24, 14)};
    static const MeshData cylinders[3] = {MakeCylinder(8), MakeCylinder(14), MakeCylinder(24)};
    static const MeshData capsules[3] = {MakeCapsule(8, 2), MakeCapsule(14, 4), MakeCapsule(24, 6)};
    // Out-of-range levels are clamped: -1 gives 0, 7 gives 2.
    int d = detail < 0 ? 0 : detail > 2 ? 2 : detail;
    switch (mesh) {
        case PrimitiveMesh::Cube: return &cube;
        case PrimitiveMesh::Sphere: return &spheres[d];
        case PrimitiveMesh::Cylinder: return &cylinders[d];
        case PrimitiveMesh::Capsule: return &capsules[d];
        case PrimitiveMesh::Plane: return &plane;
        case PrimitiveMesh::Quad: return &quad;
        default: return nullptr;
    }
}

}  // namespace platform::desktop

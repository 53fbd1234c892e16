/*
 * Keeps triangle geometry as one index list cut into ranges, and builds the built-in shapes.
 * SetTriangles appends indices and records their range, SetSubMesh places a range over indices
 * already stored, and GetTriangles copies a range back out. An empty range list stands for one
 * range over everything, so code that reads or grows the list treats that state apart.
 */
#include "platform/render/Mesh.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {

void Mesh::setSubMeshCount(int n) {
    if (n < 1) n = 1;
    // Writes the implicit whole-mesh range down before growing. Without it 36 indices split in two
    // would give {0, 0} twice; with it they give {0, 36} and {0, 0}.
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<int>(triangles.size())});
    subMeshes.resize(n);
}
void Mesh::SetSubMesh(int index, int indexStart, int indexCount) {
    int total = static_cast<int>(triangles.size());
    if (index < 0 || indexStart < 0 || indexCount < 0 || indexStart + indexCount > total) {
        Log::Warn("sub-mesh ", index, " range ", indexStart, "+", indexCount, " is outside the ", total, " indices");
        return;
    }
    if (index >= static_cast<int>(subMeshes.size())) setSubMeshCount(index + 1);
    subMeshes[index] = {indexStart, indexCount};
}
void Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
    if (subMesh < 0) return;
    // The whole input is checked before anything is appended, so one bad index leaves the mesh
    // unchanged. Vertices must therefore be set before triangles.
    for (int i : indices)
        if (i < 0 || i >= static_cast<int>(vertices.size())) {
            Log::Warn("triangle index ", i, " is outside the ", vertices.size(), " vertices");
            return;
        }
    // Taken before the insert: with 6 indices stored, 3 new ones are recorded as {6, 3}.
    int start = static_cast<int>(triangles.size());
    triangles.insert(triangles.end(), indices.begin(), indices.end());
    if (subMesh >= static_cast<int>(subMeshes.size())) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh] = {start, static_cast<int>(indices.size())};
}
std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMeshes.empty()) return subMesh == 0 ? triangles : std::vector<int>{};
    if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes.size())) return {};
    auto& s = subMeshes[subMesh];
    return std::vector<int>(triangles.begin() + s.indexStart, triangles.begin() + s.indexStart + s.indexCount);
}
Bounds Mesh::bounds() const {
    // The kind is asked first because primitives other than the cube and the quad have no vertices
    // to measure.
    switch (primitive) {
        case PrimitiveMesh::Cube:
        case PrimitiveMesh::Sphere: return Bounds({0, 0, 0}, {1, 1, 1});
        case PrimitiveMesh::Cylinder:
        case PrimitiveMesh::Capsule: return Bounds({0, 0, 0}, {1, 2, 1});
        case PrimitiveMesh::Plane: return Bounds({0, 0, 0}, {10, 0, 10});
        case PrimitiveMesh::Quad: return Bounds({0, 0, 0}, {1, 1, 0});
        default: break;
    }
    if (vertices.empty()) return {};
    // One pass of minima and maxima: every renderer asks for its bounds every frame, and encapsulating
    // point by point goes through the centre and extents each time.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}
void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    // Ranges go together with the indices, as old ones would point past the emptied list.
    subMeshes.clear();
}

namespace {
std::shared_ptr<Mesh> MakeCube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    m->primitive = PrimitiveMesh::Cube;
    // Four vertices per face so that faces can be split into sub-meshes; faces: +x, -x, +y, -y, +z, -z.
    const std::array<Vector3, 6> n{Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                   Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
    for (auto& nn : n) {
        // The cross product below needs a u that is not parallel to the normal, so the y faces
        // take x instead.
        Vector3 u = std::fabs(nn.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 v = glm::cross(nn, u);
        // Read before the pushes, so it names this face's first corner: the second face has base 4
        // and indices 4, 5, 6, 4, 6, 7.
        int base = static_cast<int>(m->vertices.size());
        Vector3 c = nn * 0.5f;
        m->vertices.push_back(c - u * 0.5f - v * 0.5f);
        m->vertices.push_back(c + u * 0.5f - v * 0.5f);
        m->vertices.push_back(c + u * 0.5f + v * 0.5f);
        m->vertices.push_back(c - u * 0.5f + v * 0.5f);
        m->uv.insert(m->uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}
std::shared_ptr<Mesh> MakeQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->primitive = PrimitiveMesh::Quad;
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles wind so that their normal points to -z.
    m->triangles = {0, 2, 1, 0, 3, 2};
    return m;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveMesh kind) {
    // One slot per kind, filled on first request and shared by all callers, so an edit made
    // through the result shows everywhere.
    static std::array<std::shared_ptr<Mesh>, 8> cache;
    int i = static_cast<int>(kind);
    if (i < 0 || i >= static_cast<int>(cache.size())) return nullptr;
    if (!cache[i]) {
        if (kind == PrimitiveMesh::Cube) cache[i] = MakeCube();
        else if (kind == PrimitiveMesh::Quad) cache[i] = MakeQuad();
        else {
            // These kinds get an empty mesh that carries just the kind.
            cache[i] = std::make_shared<Mesh>();
            cache[i]->primitive = kind;
        }
    }
    return cache[i];
}

}  // namespace platform

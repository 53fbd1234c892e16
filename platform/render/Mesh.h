#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics3d/Bounds.h"
#include "platform/render/DrawList.h"

namespace platform {

// Triangle mesh data. Primitives carry their kind; the cube and the quad also carry vertices and
// indices so that a copy can be re-split into sub-meshes.
struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
};

class Mesh {
public:
    Mesh() = default;
    std::string name;
    PrimitiveMesh primitive = PrimitiveMesh::Custom;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;      // index triples, all sub-meshes back to back
    std::vector<SubMesh> subMeshes;  // empty: one sub-mesh over all triangles

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    void setSubMeshCount(int n);
    void SetSubMesh(int index, int indexStart, int indexCount);       // a range of `triangles`
    void SetTriangles(const std::vector<int>& indices, int subMesh);  // appends and records the range
    std::vector<int> GetTriangles(int subMesh) const;
    Bounds bounds() const;  // local
    void RecalculateBounds() {}
    void Clear();

    // The shared mesh of a primitive (the same object on every call).
    static std::shared_ptr<Mesh> Primitive(PrimitiveMesh kind);
};

}  // namespace platform

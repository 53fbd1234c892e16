#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace platform::desktop {

// Triangle meshes for the built-in primitives, in the engine's unit sizes: cube 1, sphere diameter 1,
// cylinder and capsule 1 wide and 2 tall, plane 10x10 facing +Y, quad 1x1 facing -Z. Faces wind so
// that cross(b - a, c - a) points out of the solid.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<int> indices;
    bool twoSided = false;  // flat primitives show from both sides
};

// Null for None and Custom. Curved primitives come in three levels of detail (0 coarse, 1, 2 fine)
// so that small meshes on screen cost few faces; flat ones are the same at every level.
const MeshData* PrimitiveMeshData(PrimitiveMesh mesh, int detail = 1);

}  // namespace platform::desktop

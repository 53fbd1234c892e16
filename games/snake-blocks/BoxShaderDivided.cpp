/*
 * Splits a box mesh into six submeshes and gives each its own material, so one face can carry a
 * texture while the others keep the plain base colour.
 */
#include "games/snake-blocks/BoxShaderDivided.h"

#include <algorithm>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace snake_blocks {

using namespace platform;

void BoxShaderDivided::Start() { RandomTexture(); }

std::vector<int> BoxShaderDivided::GetRangeArray(const std::vector<int>& source, int start, int end) {
    std::vector<int> out;
    // An empty source makes end -1, so the loop does not run and the result is empty.
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(source.size()) - 1);
    for (int i = start; i <= end; ++i) out.push_back(source[static_cast<size_t>(i)]);
    return out;
}

void BoxShaderDivided::RandomTexture() {
    auto* filter = GetComponent<MeshFilter>();
    auto* renderer = GetComponent<MeshRenderer>();
    Mesh* mesh = filter ? filter->mesh() : nullptr;
    if (!mesh || !renderer) return;
    // Copied, because the mesh's own list is cleared before the ranges are read.
    const std::vector<int> all = mesh->triangles;
    if (all.size() < 36) return;  // not a box: leave it as it is
    mesh->triangles.clear();
    mesh->subMeshes.clear();
    // Six indices make the two triangles of a face: k = 2 takes indices 12 to 17.
    for (int k = 0; k < 6; ++k) mesh->SetTriangles(GetRangeArray(all, 6 * k, 6 * k + 5), k);
    std::vector<std::shared_ptr<Material>> slots;
    const Color base = renderer->materialColor(0);
    for (int k = 0; k < 6; ++k) slots.push_back(std::make_shared<Material>("face" + std::to_string(k), base));
    slots[2]->mainTexture = ItemTexture;
    renderer->setSharedMaterials(std::move(slots));
}

}  // namespace snake_blocks

#include "games/platform-jump/StageTexture.h"

#include <memory>

#include "platform/render/MeshRenderer.h"

namespace platform_jump {

using namespace platform;

std::vector<int> StageTexture::GetRangeArray(const std::vector<int>& SourceArray, int StartIndex, int EndIndex) {
    std::vector<int> out;
    if (StartIndex < 0 || EndIndex < StartIndex) return out;
    for (int i = StartIndex; i <= EndIndex && i < static_cast<int>(SourceArray.size()); ++i)
        out.push_back(SourceArray[static_cast<size_t>(i)]);
    return out;
}

void StageTexture::Start() {
    auto* filter = GetComponent<MeshFilter>();
    auto* renderer = GetComponent<MeshRenderer>();
    if (!filter || !renderer) return;
    Mesh* mesh = filter->mesh();
    if (!mesh || mesh->triangles.size() < 36) return;
    // One face (two triangles, six indices) per sub-mesh.
    mesh->setSubMeshCount(6);
    for (int i = 0; i < 6; ++i) mesh->SetSubMesh(i, i * 6, 6);

    // Six slots, each a default instance of the stage's material so that untextured faces keep its colour.
    // A copy of a stage arrives with the original's textured slots: start again from its plain colour.
    Material base = renderer->sharedMaterial() ? *renderer->sharedMaterial() : Material("stage");
    base.mainTexture.clear();
    std::vector<std::shared_ptr<Material>> slots;
    for (int i = 0; i < 6; ++i) slots.push_back(std::make_shared<Material>(base));
    renderer->setSharedMaterials(std::move(slots));
    std::vector<Material*> own = renderer->materials();

    const int k = Random::Range(0, kLooks);
    pickedLook = k;
    auto at = [k](const std::vector<std::string>& list) {
        return k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)] : std::string();
    };
    own[0]->mainTexture = at(Left);
    own[1]->mainTexture = at(Up);
    own[4]->mainTexture = at(Front);
}

}  // namespace platform_jump

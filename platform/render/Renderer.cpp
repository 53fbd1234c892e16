/*
 * Manages what world renderers have in common: a slot in the RenderSystem registry and a list of
 * materials. Constructors take the slot and the destructor gives it up through regIndex_, which
 * compaction rewrites. owned_ runs parallel to materials_ and tells which entries can be handed
 * out for editing without a copy, so both must change size together.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace platform {

Renderer::Renderer() {
    RenderSystem::Install();
    RenderSystem::Add(1, this, *regIndex_);
}
Renderer::Renderer(const Renderer& o)
    : Behaviour(o),
      sortingOrder(o.sortingOrder),
      sortingLayerName(o.sortingLayerName),
      shadowCastingMode(o.shadowCastingMode),
      receiveShadows(o.receiveShadows),
      materials_(o.materials_),
      owned_(o.materials_.size(), false) {
    RenderSystem::Add(1, this, *regIndex_);
}
// Only empties the slot, so the indices of other renderers stay valid.
Renderer::~Renderer() { RenderSystem::Remove(1, *regIndex_); }

Bounds Renderer::bounds() const {
    Transform* t = transform();
    return Bounds(t ? t->position() : Vector3(0), Vector3(0));
}

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }
void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}
Material* Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(std::make_shared<Material>("Default"));
        // Marked as owned at once, so the check below does not copy the new material.
        owned_.push_back(true);
    }
    if (!owned_[0]) {
        materials_[0] = materials_[0] ? std::make_shared<Material>(*materials_[0]) : std::make_shared<Material>();
        owned_[0] = true;
    }
    return materials_[0].get();
}
void Renderer::setMaterial(std::shared_ptr<Material> m) {
    setSharedMaterial(std::move(m));
    // The call above guarantees that entry 0 exists, and it clears the flag, so this must come
    // after it.
    owned_[0] = true;
}
void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}
std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!owned_[i]) {
            materials_[i] = materials_[i] ? std::make_shared<Material>(*materials_[i]) : std::make_shared<Material>();
            owned_[i] = true;
        }
        out.push_back(materials_[i].get());
    }
    return out;
}
Color Renderer::materialColor(int index) const {
    if (materials_.empty()) return Color::white();
    // Clamps to the list: index 5 with three materials reads entry 2, a negative one entry 0. An
    // empty list has to return earlier, as size() - 1 would wrap.
    size_t i = std::min(static_cast<size_t>(std::max(index, 0)), materials_.size() - 1);
    return materials_[i] ? materials_[i]->color : Color::white();
}

}  // namespace platform

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics3d/Bounds.h"
#include "platform/render/Material.h"

namespace platform {

struct FrameBuilder;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn in the world. Rendering is gated by `enabled` and the object's active flag.
class Renderer : public Behaviour {
public:
    Renderer();
    Renderer(const Renderer& o);  // shares the source's materials; the copy makes its own instance on use
    ~Renderer() override;

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // World-space box around what is drawn, current after any transform change.
    virtual Bounds bounds() const;
    // Seen by some enabled camera in the last drawn frame.
    bool isVisible() const { return *visible_; }

    // The material shared with other renderers (nullptr if none was set).
    Material* sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: the shared one is copied on first use (a white one if none).
    Material* material();
    void setMaterial(std::shared_ptr<Material> m);  // becomes this renderer's own instance

    // Material arrays (one per sub-mesh).
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    std::vector<Material*> materials();  // own copies of every entry, made on first use

    // The colour the material contributes (white without one).
    Color materialColor(int index = 0) const;

    // Engine side: adds this renderer's items for a camera.
    virtual void Emit(FrameBuilder& fb, int camera) = 0;
    virtual void BeforeFrame() {}  // once per built frame, before any Emit

private:
    friend class RenderSystem;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // entry i is this renderer's own instance
    NoCopy<bool> visible_;
    NoCopy<size_t> regIndex_;
};

}  // namespace platform

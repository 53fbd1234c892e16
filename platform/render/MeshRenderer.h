#pragma once
#include <memory>

#include "platform/core/Object.h"

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

// Which mesh an object shows. `mesh()` gives the object its own copy on first use; the shared mesh may
// be a primitive used by many objects.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o) : Component(o), shared_(o.shared_) {}  // the copy shares until it edits

    Mesh* sharedMesh() const { return shared_.get(); }
    void setSharedMesh(std::shared_ptr<Mesh> m) {
        shared_ = std::move(m);
        owned_ = false;
    }
    void setPrimitive(PrimitiveMesh kind) { setSharedMesh(Mesh::Primitive(kind)); }
    Mesh* mesh();
    void setMesh(std::shared_ptr<Mesh> m) {
        shared_ = std::move(m);
        owned_ = true;
    }
    const std::shared_ptr<Mesh>& meshPtr() const { return shared_; }

private:
    std::shared_ptr<Mesh> shared_;
    bool owned_ = false;
};

// Draws the MeshFilter's mesh of its object with one material per sub-mesh.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void Emit(FrameBuilder& fb, int camera) override;
    MeshFilter* filter() const;

private:
    NoCopy<Ref<MeshFilter>> filter_;
};

// Creates an object with a MeshFilter of the primitive and a MeshRenderer (white material).
GameObject* CreatePrimitive(PrimitiveMesh kind, const std::string& name = {}, Transform* parent = nullptr);

}  // namespace platform

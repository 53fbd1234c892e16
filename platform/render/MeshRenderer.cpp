/*
 * Turns an object's mesh, transform and materials into a draw item for a camera. The filter holds
 * the mesh and copies it before the first edit; the renderer finds that filter, derives a world
 * box from the mesh's local one, and in Emit adds the item. Plain primitives travel as a kind,
 * custom or split meshes as pointers into their own arrays.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {

Mesh* MeshFilter::mesh() {
    // Later calls return the same copy until setSharedMesh clears the flag; the next call then
    // copies again.
    if (!owned_) {
        shared_ = shared_ ? std::make_shared<Mesh>(*shared_) : std::make_shared<Mesh>();
        owned_ = true;
    }
    return shared_.get();
}

namespace {
Bounds Transformed(const Bounds& local, const Matrix4x4& m) {
    Bounds b;
    b.center = Vector3(m * Vector4(local.center, 1));
    // Absolute values keep opposite axis parts from cancelling. A unit cube turned 45 degrees
    // about y gets x and z extents of 0.5 * 0.707 * 2, about 0.707.
    b.extents = glm::abs(Vector3(m[0]) * local.extents.x) + glm::abs(Vector3(m[1]) * local.extents.y) +
                glm::abs(Vector3(m[2]) * local.extents.z);
    return b;
}
// The colour a sub-mesh is drawn with: its material's colour times its main texture's. A texture is a
// named sprite from content; a face is shaded flat, so a texture shows as its sprite's base colour.
Color SurfaceColor(const Renderer& r, int index) {
    Color c = r.materialColor(index);
    const auto& ms = r.sharedMaterials();
    if (ms.empty()) return c;
    // Sub-meshes beyond the material list reuse its last entry: index 3 with two materials reads
    // entry 1.
    const Material* m = ms[std::min(static_cast<size_t>(std::max(index, 0)), ms.size() - 1)].get();
    if (!m || m->mainTexture.empty()) return c;
    if (const Sprite* tex = Sprites::Get(m->mainTexture)) c = c * tex->color;
    return c;
}
// A material opts into the curved world with its float "_Curved" != 0; it then bends by the global
// "_CurveStrength".
float CurveOf(const Renderer& r) {
    // The first material that opts in decides for the whole mesh.
    for (const auto& m : r.sharedMaterials())
        if (m && m->GetFloat("_Curved") != 0) {
            static const int id = Shader::PropertyToID("_CurveStrength");
            float c = Shader::GetGlobalFloat(id);
            return std::isfinite(c) ? c : 0.0f;
        }
    return 0;
}
}  // namespace

MeshFilter* MeshRenderer::filter() const {
    // The lookup runs only while the stored reference yields null; its result is cached even from
    // const callers such as bounds().
    if (MeshFilter* f = filter_->get()) return f;
    auto* self = const_cast<MeshRenderer*>(this);
    *self->filter_ = GetComponent<MeshFilter>();
    return filter_->get();
}

Bounds MeshRenderer::bounds() const {
    Transform* t = transform();
    if (!t) return {};
    MeshFilter* f = filter();
    if (!f || !f->sharedMesh()) return Bounds(t->position(), Vector3(0));
    return Transformed(f->sharedMesh()->bounds(), t->localToWorldMatrix());
}

void MeshRenderer::Emit(FrameBuilder& fb, int camera) {
    MeshFilter* f = filter();
    if (!f || !f->sharedMesh()) return;
    const std::shared_ptr<Mesh>& mesh = f->meshPtr();
    DrawMesh d;
    d.camera = camera;
    d.world = transform()->localToWorldMatrix();
    d.color = SurfaceColor(*this, 0);
    d.sortingOrder = sortingOrder;
    d.curve = CurveOf(*this);
    // A primitive with a single range still counts as whole and is drawn by kind.
    bool split = mesh->subMeshes.size() > 1;
    if (mesh->primitive == PrimitiveMesh::Custom || split) {
        if (mesh->vertices.empty() || mesh->triangles.empty()) return;
        d.mesh = PrimitiveMesh::Custom;
        d.vertices = &mesh->vertices;
        d.indices = &mesh->triangles;
        // The item holds raw pointers to the vertex and index arrays, so it shares ownership of
        // the mesh in case the filter drops it first.
        d.keepAlive = mesh;
        int n = mesh->subMeshCount();
        d.subMeshStarts.reserve(n);
        d.subMeshColors.reserve(n);
        for (int i = 0; i < n; ++i) {
            d.subMeshStarts.push_back(mesh->subMeshes.empty() ? 0 : mesh->subMeshes[i].indexStart);
            d.subMeshColors.push_back(SurfaceColor(*this, i));
        }
    } else {
        d.mesh = mesh->primitive;
    }
    d.source = this;
    // The index is the slot the next line fills, so this push has to come before it.
    fb.meshes.push_back({sortingOrder, static_cast<uint32_t>(fb.list.meshes.size())});
    fb.list.meshes.push_back(std::move(d));
}

GameObject* CreatePrimitive(PrimitiveMesh kind, const std::string& name, Transform* parent) {
    static const char* names[] = {"None", "Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad", "Mesh"};
    int i = static_cast<int>(kind);
    std::string n = !name.empty() ? name : (i >= 0 && i < 8 ? names[i] : "Mesh");
    GameObject* go = GameObject::Create(n, parent);
    go->AddComponent<MeshFilter>()->setPrimitive(kind);
    go->AddComponent<MeshRenderer>();
    return go;
}

}  // namespace platform

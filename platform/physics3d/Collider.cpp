/*
 * Stores collider settings and turns them into Bullet shapes on request. Enabling a collider hands
 * it to PhysicsWorld3D, which calls CreateShape, keeps the result in shape_ and deletes it on
 * detach. Setters store the new value and call Rebuild, which swaps the shape while the collider
 * is live. The box, sphere and capsule setters ignore non-finite numbers. bounds and ClosestPoint
 * also work outside the simulation, where a temporary shape stands in for the stored one.
 */
#include "platform/physics3d/Collider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics2d/PhysicsReceivers.h"
#include "platform/physics3d/PhysicsWorld3D.h"

namespace platform {

namespace {
// The comparison also fails for NaN, so zero, negative, NaN and infinite sizes all become 1e-4.
// The warning appears once per process, not once per collider.
float Safe(float v) {
    static bool logged = false;
    if (v >= 1e-4f && std::isfinite(v)) return v;
    if (!logged) {
        logged = true;
        Log::Warn("a 3D collider has a zero or negative size; clamped to 1e-4");
    }
    return 1e-4f;
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Collider::Collider(const Collider& o) : Behaviour(o), isTrigger_(o.isTrigger_) {}
Collider::~Collider() {
    if (live_.value) PhysicsWorld3D::Get().RemoveCollider(this);
    delete recv_[0].value;
    delete recv_[1].value;
}
void Collider::OnEnable() { PhysicsWorld3D::Get().AddCollider(this); }
void Collider::OnDisable() { PhysicsWorld3D::Get().RemoveCollider(this); }
void Collider::OnDestroy() { PhysicsWorld3D::Get().RemoveCollider(this); }
void Collider::Rebuild() {
    // A collider outside the world needs nothing here, since its shape is built from the current
    // fields when it is added.
    if (live_.value) PhysicsWorld3D::Get().RebuildCollider(this);
}
void Collider::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    Rebuild();
}

Rigidbody* Collider::attachedRigidbody() const {
    // While live, the answer is the body recorded by the world. Otherwise the nearest Rigidbody
    // component up the hierarchy is returned, whether or not it is being simulated.
    if (live_.value) return rb_.value;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    Transform* t = transform();
    Bounds b;
    b.center = t->position();
    btCollisionShape* shape = shape_.value;
    btCollisionShape* temp = nullptr;
    // A stored shape has its scale baked in, so it serves only while the scale still matches.
    // Otherwise a temporary one is built and deleted below.
    if (!shape || !Vec::Equal(t->lossyScale(), builtScale_.value)) {
        Vector3 s = glm::abs(t->lossyScale());
        for (int i = 0; i < 3; ++i) s[i] = std::max(s[i], 1e-4f);
        shape = temp = CreateShape(s);
    }
    if (!shape) return b;
    // The offset keeps the sign of the scale, while sizes use its absolute value: center (0, 1, 0)
    // under scale (1, -2, 1) lies 2 below the origin before rotation.
    Vector3 center = localCenter() * t->lossyScale();
    Quaternion q = t->rotation();
    btTransform xf(ToBt(q), ToBt(t->position() + q * center));
    btVector3 lo, hi;
    shape->getAabb(xf, lo, hi);
    delete temp;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
    Bounds b = bounds();
    if (dynamic_cast<const SphereCollider*>(this)) {
        Vector3 c = b.center;
        // A sphere's bounds are a cube, so one extent is the world radius. A point at the center
        // returns early, which keeps the division away from zero.
        float r = b.extents.x;
        Vector3 d = p - c;
        float len = glm::length(d);
        return len <= r ? p : c + d / len * r;
    }
    if (auto* bx = dynamic_cast<const BoxCollider*>(this)) {
        Transform* t = transform();
        // Clamping in local space respects the box's rotation: with half size 0.5, local (2, 0.2,
        // 0) becomes (0.5, 0.2, 0).
        Vector3 local = t->InverseTransformPoint(p) - bx->center();
        Vector3 h = glm::abs(bx->size()) * 0.5f;
        local = glm::clamp(local, -h, h);
        return t->TransformPoint(local + bx->center());
    }
    // Other shapes get the nearest point of their world bounding box, which may lie off the shape
    // itself.
    return glm::clamp(p, b.min(), b.max());
}

// ---- shapes ----

void BoxCollider::setCenter(const Vector3& c) {
    if (!Finite(c)) return;
    center_ = c;
    Rebuild();
}
void BoxCollider::setSize(const Vector3& s) {
    if (!Finite(s)) return;
    size_ = s;
    Rebuild();
}
btCollisionShape* BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 h = glm::abs(size_ * scale) * 0.5f;
    auto* box = new btBoxShape(btVector3(Safe(h.x), Safe(h.y), Safe(h.z)));
    // The margin is at most 0.04 and shrinks with the thinnest side: a box 0.02 thick gets 0.01.
    float m = std::min({h.x, h.y, h.z, 0.04f});
    box->setMargin(std::max(m, 1e-4f));
    return box;
}

void SphereCollider::setCenter(const Vector3& c) {
    if (!Finite(c)) return;
    center_ = c;
    Rebuild();
}
void SphereCollider::setRadius(float r) {
    if (!std::isfinite(r)) return;
    radius_ = r;
    Rebuild();
}
btCollisionShape* SphereCollider::CreateShape(const Vector3& scale) const {
    // A Bullet sphere stays round, so the largest axis wins: radius 0.5 under scale (1, 3, 2)
    // gives 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return new btSphereShape(Safe(std::fabs(radius_) * s));
}

void CapsuleCollider::setCenter(const Vector3& c) {
    if (!Finite(c)) return;
    center_ = c;
    Rebuild();
}
void CapsuleCollider::setRadius(float r) {
    if (!std::isfinite(r)) return;
    radius_ = r;
    Rebuild();
}
void CapsuleCollider::setHeight(float h) {
    if (!std::isfinite(h)) return;
    height_ = h;
    Rebuild();
}
void CapsuleCollider::setDirection(int d) {
    // CreateShape uses the direction as an index into the scale, so it must stay within 0 to 2.
    direction_ = std::clamp(d, 0, 2);
    Rebuild();
}
btCollisionShape* CapsuleCollider::CreateShape(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    int a = direction_;
    float axisScale = s[a];
    float radial = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    float r = Safe(std::fabs(radius_) * radial);
    // Bullet measures a capsule between its cap centers, so both radii come off: height 2 with
    // radius 0.5 gives 1. A capsule shorter than its caps becomes a sphere.
    float h = std::max(std::fabs(height_) * axisScale - 2 * r, 0.0f);
    if (a == 0) return new btCapsuleShapeX(r, h);
    if (a == 2) return new btCapsuleShapeZ(r, h);
    return new btCapsuleShape(r, h);
}

MeshCollider::MeshCollider(const MeshCollider& o)
    : Collider(o), convex_(o.convex_), vertices_(o.vertices_), triangles_(o.triangles_) {}
MeshCollider::~MeshCollider() {
    OnDestroy();  // the shape goes before the meshes it points at
    for (btTriangleMesh* m : *meshes_) delete m;
}
void MeshCollider::setConvex(bool c) {
    convex_ = c;
    Rebuild();
}
void MeshCollider::SetMesh(const std::vector<Vector3>& v, const std::vector<int>& t) {
    vertices_ = v;
    triangles_ = t;
    Rebuild();
}
btCollisionShape* MeshCollider::CreateShape(const Vector3& scale) const {
    std::vector<Vector3> pts;
    for (const Vector3& p : vertices_)
        if (Finite(p)) pts.push_back(p * scale);
    bool moving = false;
    if (Rigidbody* rb = attachedRigidbody()) moving = !rb->isKinematic();
    bool triangles = !convex_ && !moving && triangles_.size() >= 3;
    if (triangles) {
        auto* mesh = new btTriangleMesh();
        for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
            int n = static_cast<int>(pts.size());
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            mesh->addTriangle(ToBt(pts[a]), ToBt(pts[b]), ToBt(pts[c]));
        }
        if (mesh->getNumTriangles() > 0) {
            // The Bullet shape only points at its mesh, so the mesh is kept here until the
            // destructor.
            const_cast<MeshCollider*>(this)->meshes_->push_back(mesh);
            return new btBvhTriangleMeshShape(mesh, true);
        }
        delete mesh;
    }
    auto* hull = new btConvexHullShape();
    // Passing false puts off the bounds calculation to the single call after the loop.
    for (const Vector3& p : pts) hull->addPoint(ToBt(p), false);
    if (pts.empty()) hull->addPoint(btVector3(0, 0, 0), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    return hull;
}

}  // namespace platform

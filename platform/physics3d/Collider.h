#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics3d/Physics.h"

class btCollisionShape;
class btCollisionObject;
class btTriangleMesh;

namespace platform {

class Rigidbody;
struct ReceiverCache;

// Base of the 3D colliders. In the simulation while enabled on an active object; attached to the
// nearest Rigidbody on its object or an ancestor, else static. Sizes take the object's world scale.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);
    Bounds bounds() const;
    Rigidbody* attachedRigidbody() const;
    Vector3 ClosestPoint(const Vector3& p) const;
    // Engine side: the collider's shape at the given world scale (owned by the caller).
    virtual btCollisionShape* CreateShape(const Vector3& scale) const = 0;
    // Offset of the shape from the object's origin, in local (unscaled) units.
    virtual Vector3 localCenter() const { return Vector3(0, 0, 0); }
    virtual bool staticOnlyShape() const { return false; }  // a triangle mesh

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void Rebuild();

private:
    friend class PhysicsWorld3D;
    friend struct Physics3DHooks;
    bool isTrigger_ = false;

    NoCopy<bool> live_;
    NoCopy<Rigidbody*> rb_;
    NoCopy<btCollisionShape*> shape_;
    NoCopy<btCollisionObject*> object_;  // own object (static or trigger); null when a child of rb_'s shape
    NoCopy<uint64_t> syncedVersion_;
    NoCopy<Vector3> builtScale_;
    NoCopy<float> local_[7];  // pose relative to the body when built (position, rotation xyzw)
    NoCopy<uint32_t> serial_;
    NoCopy<uint32_t> movedStep_;  // the step after its own object was last placed or built by code
    NoCopy<size_t> index_;
    NoCopy<ReceiverCache*> recv_[2];  // listeners on its object and on its body's object
};

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);
    Vector3 size() const { return size_; }
    void setSize(const Vector3& s);
    btCollisionShape* CreateShape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_{0, 0, 0}, size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);
    btCollisionShape* CreateShape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }  // 0 X, 1 Y, 2 Z
    void setDirection(int d);
    btCollisionShape* CreateShape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f, height_ = 2.0f;
    int direction_ = 1;
};

// A convex hull of the vertices, or (not convex) a static triangle mesh. A non-convex mesh on a
// non-kinematic body is used as its convex hull.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& o);
    ~MeshCollider() override;
    bool convex() const { return convex_; }
    void setConvex(bool c);
    void SetMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    btCollisionShape* CreateShape(const Vector3& scale) const override;
    bool staticOnlyShape() const override { return !convex_; }

private:
    bool convex_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    NoCopy<std::vector<btTriangleMesh*>> meshes_;  // kept alive for triangle-mesh shapes
};

}  // namespace platform

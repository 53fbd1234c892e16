#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics2d/Physics2D.h"

class b2Body;
class b2Fixture;

namespace platform {

class Rigidbody2D;
struct ReceiverCache;

// A trigger's overlap test with one static shape, kept while neither shape nor pose changes.
struct StaticOverlap2D {
    b2Fixture* own = nullptr;
    b2Fixture* other = nullptr;
    uint64_t otherBuild = 0;             // the other collider's fixture set it was tested against
    float own_[4] = {}, other_[4] = {};  // both bodies' poses then (position, sine, cosine)
    bool overlap = false;
};

// One convex piece of a collider in the collider's local space (offset applied, scale not yet).
struct ColliderShape2D {
    bool circle = false;
    Vector2 center{0, 0};
    float radius = 0;
    std::vector<Vector2> points;  // convex, at most 8
};

// Base of the 2D colliders. Lives in the simulation while enabled on an active object; attached to the
// nearest Rigidbody2D on its object or an ancestor, else static.
class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);
    Vector2 offset() const { return offset_; }
    void setOffset(const Vector2& o);
    float density() const { return density_; }
    void setDensity(float d);
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    void setSharedMaterial(const PhysicsMaterial2D& m) { setSharedMaterial(std::make_shared<PhysicsMaterial2D>(m)); }
    float friction() const;
    float bounciness() const;

    // World-space box around the collider (from its current transform).
    Bounds bounds() const;
    Rigidbody2D* attachedRigidbody() const;
    bool OverlapPoint(const Vector2& worldPoint) const;
    bool IsTouching(const Collider2D* other) const;
    int shapeCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side: the collider's pieces in local space.
    virtual void BuildShapes(std::vector<ColliderShape2D>& out) const = 0;
    void Rebuild();  // after a shape value changed

protected:
    void MarkShapeDirty();

private:
    friend class Physics2DWorld;
    friend struct Physics2DHooks;
    bool isTrigger_ = false;
    Vector2 offset_{0, 0};
    float density_ = 1.0f;
    std::shared_ptr<PhysicsMaterial2D> material_;

    NoCopy<bool> live_;        // registered in the world
    NoCopy<Rigidbody2D*> rb_;  // body it is attached to (null: own static body)
    NoCopy<b2Body*> body_;     // native body holding the fixtures
    NoCopy<b2Body*> ownBody_;  // own static body, when not attached
    NoCopy<std::vector<b2Fixture*>> fixtures_;
    NoCopy<uint64_t> build_;  // which fixture set: unique over the process, new with every rebuild
    // For a trigger: its static overlaps of the last step, in the order the query met them.
    NoCopy<std::vector<StaticOverlap2D>> staticOverlaps_;
    NoCopy<uint64_t> syncedVersion_;
    NoCopy<float> key_[6];  // relative pose/scale the fixtures were built for
    NoCopy<bool> shapeDirty_;
    NoCopy<uint32_t> serial_;
    NoCopy<size_t> index_;
    NoCopy<size_t> sensorIndex_;
    NoCopy<ReceiverCache*> recv_[2];  // listeners on its object and on its body's object
};

}  // namespace platform

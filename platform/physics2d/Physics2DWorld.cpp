/*
 * Runs the 2D simulation on a Box2D world and carries state between it and the engine's
 * components. Components register bodies, colliders and joints, which become Box2D objects, and a
 * fixed-step hook drives the rest. A step pushes moved transforms in, refreshes joints, applies
 * requested moves, solves, writes poses back to the transforms, and then turns touching pairs into
 * enter, stay and exit events for the receivers. Between steps, scene queries sync the transforms
 * first and then ask the same Box2D world. Ownership runs through back pointers in the components
 * and Box2D user data, so registration and removal must keep both sides in agreement.
 */
#include "platform/physics2d/Physics2DWorld.h"

#include "platform/core/LayerMask.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics2d/PhysicsReceivers.h"

namespace platform {

// Angle in radians of the local x axis as seen in the xy plane, taken from the first matrix
// column. A quarter turn has the column (0, 1) and gives pi/2. A negative x scale shows up as a
// half turn; ComputeKey takes the same angle out of the matrix again, so the mirroring ends up in
// the fixtures.
float PlanarAngle(const Transform* t) {
    const Matrix4x4& m = t->localToWorldMatrix();
    return std::atan2(m[0][1], m[0][0]);
}

Physics2DWorld& Physics2DWorld::Get() {
    static Physics2DWorld* w = new Physics2DWorld();  // never destroyed: components may outlive main
    return *w;
}

Physics2DWorld::Physics2DWorld() { FreshIfEmpty(); }

// Replaces the Box2D world when no body, collider or joint is registered, so new content starts
// without state left from the old. An untouched world, holding just the ground body, is kept.
// Gravity carries over, and the ignore settings and serial numbers are not reset here. It must run
// before a component is added to its list, since a non-empty list blocks the replacement.
void Physics2DWorld::FreshIfEmpty() {
    if (world && (!bodies_.empty() || !colliders_.empty() || !joints_.empty())) return;
    if (world && world->GetBodyCount() == 1 && world->GetJointCount() == 0 && !used_) return;
    b2Vec2 g = world ? world->GetGravity() : b2Vec2(0, -9.81f);
    delete world;
    world = new b2World(g);
    used_ = false;
    // Pairs and start velocities describe contacts of the deleted world, so they go with it.
    pairs_.clear();
    beginVel_.clear();
    world->SetContactListener(this);
    world->SetContactFilter(this);
    world->SetDestructionListener(this);
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    // The huge value means that no solid shape exists yet; BuildFixtures lowers it with each solid
    // fixture it makes.
    minThickness_ = 1e30f;
    thicknessStale_ = false;
    b2BodyDef def;
    // The ground is a static body at the origin. Joints with no connected body are pinned to it,
    // and it is the one body that the count test above allows for in an unused world.
    def.type = b2_staticBody;
    ground_ = world->CreateBody(&def);
}

void Physics2DWorld::EnsureHook() {
    // A negative handle means the hook is not registered yet. The first body, collider or joint
    // registers it, and the later ones return here. The time step is read anew on every call, so a
    // changed fixedDeltaTime applies from the next step.
    if (hook_ >= 0) return;
    hook_ = World::Get().AddHook(Phase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

bool Physics2DWorld::IsDynamic(const Collider2D* c) {
    return c->body_.value && c->body_.value->GetType() == b2_dynamicBody;
}

// BeginContact and ShouldCollide pass the two colliders in fixture order while CollectPairs passes
// them in serial order, so lookups rely on the key not depending on the order of the arguments.
uint64_t Physics2DWorld::Key(const Collider2D* a, const Collider2D* b) {
    return contacts::PairKey(a->serial_.value, b->serial_.value);
}

// Keeps the layer matrix symmetric by writing the bit in both rows. Ignoring layers 3 and 5 sets
// bit 5 in row 3 and bit 3 in row 5. Layer numbers wrap at 32, so 33 means layer 1.
void Physics2DWorld::SetIgnore(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
    // Box2D filters a pair when its contact is made, not on every step. Refiltering flags the
    // existing contacts for a new check and lets pairs that were refused before be found again.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    refiltered_ = true;
}

// Serials are handed out here too, so a pair can be ignored before either collider is live.
// AddCollider keeps a serial that is already set, and the stored key stays valid through removal
// and re-adding.
void Physics2DWorld::SetIgnorePair(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (!a->serial_.value) a->serial_.value = ++nextSerial_;
    if (!b->serial_.value) b->serial_.value = ++nextSerial_;
    if (ignore) ignorePairs_.insert(Key(a, b));
    else ignorePairs_.erase(Key(a, b));
    // Refiltering one side is enough, because a contact of the pair always involves a fixture of
    // each.
    for (b2Fixture* f : *a->fixtures_) f->Refilter();
    refiltered_ = true;
}

// Box2D asks this for candidate pairs, and CollectPairs asks it by hand for trigger overlaps that
// Box2D does not make. A fixture without a collider, and two pieces of one collider, never
// collide. The emptiness test spares building a key while no pair is ignored.
bool Physics2DWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return false;
    if (a == b) return false;
    if (!LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) return false;
    if (!ignorePairs_.empty() && ignorePairs_.count(Key(a, b))) return false;
    return true;
}

// Keeps the approach velocity from before the solver changes it, for the enter event in
// CollectPairs. It is always the higher serial's velocity minus the lower's: with serial 1 at rest
// and serial 2 falling at (0, -5), it is (0, -5) whichever fixture comes first. When several
// pieces of a pair begin in one step, try_emplace keeps the first value.
void Physics2DWorld::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Vector2 va = FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    Vector2 vb = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    Vector2 rel = a->serial_.value < b->serial_.value ? vb - va : va - vb;
    beginVel_.try_emplace(Key(a, b), rel);
}

// Box2D calls this when a joint dies because one of its bodies was destroyed. Clearing the
// component's pointer keeps it from being used or destroyed a second time. The comparison leaves a
// component alone if it already holds another joint.
void Physics2DWorld::SayGoodbye(b2Joint* joint) {
    auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer);
    if (h && h->joint_.value == joint) h->joint_.value = nullptr;
}

// ---- bodies ----

void Physics2DWorld::AddBody(Rigidbody2D* rb) {
    EnsureHook();
    if (rb->body_.value) return;
    // This may replace the world, so it has to come before the body is created and before rb
    // enters bodies_.
    FreshIfEmpty();
    used_ = true;
    Transform* t = rb->transform();
    b2BodyDef def;
    def.type = rb->type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
    Vector3 p = t->position();
    def.position.Set(p.x, p.y);
    def.angle = PlanarAngle(t);
    def.gravityScale = rb->gravityScale_;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.fixedRotation = rb->freezeRotation();
    def.bullet = rb->ccd_ == CollisionDetectionMode2D::Continuous;
    def.enabled = rb->simulated_;
    // The component holds the velocities that RemoveBody saved, so a body taken out and added
    // again resumes its motion. Angular velocity is in degrees per second on the component and
    // radians per second in Box2D.
    if (def.type != b2_staticBody) {
        def.linearVelocity = ToB2(rb->velocity_);
        def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
    }
    // PostSolve gets from a native body back to its component through this pointer. The ground and
    // the private bodies of colliders have none set.
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_.value = world->CreateBody(&def);
    rb->syncedVersion_.value = t->worldVersion();
    // Makes the next pose write-back read the transform first instead of trusting a cached pose.
    rb->poseKnown_.value = false;
    // The slot is remembered so that RemoveBody can take the entry out without a search.
    rb->index_.value = bodies_.size();
    bodies_.push_back(rb);
    rb->frozenPos_.value = Vector2(p.x, p.y);
    // Colliders below that now resolve to this body move over to it.
    for (Collider2D* c : rb->GetComponentsInChildren<Collider2D>()) {
        if (!c->live_.value || c->rb_.value == rb) continue;
        // FindBody returns the nearest body up the hierarchy, so a collider under a nested body of
        // its own stays with that one. Those that do move leave their private static body or a
        // body higher up.
        if (FindBody(c) != rb) continue;
        Detach(c);
        Attach(c);
    }
    // Attach has done this for the colliders that moved; this call also covers a body that gained
    // none.
    rb->ApplyMass();
}

void Physics2DWorld::RemoveBody(Rigidbody2D* rb) {
    b2Body* body = rb->body_.value;
    if (!body) return;
    // Motion is saved on the component, in its own units, for a later AddBody.
    if (body->GetType() != b2_staticBody) {
        rb->velocity_ = FromB2(body->GetLinearVelocity());
        rb->angularVelocity_ = body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    // A copy is needed because Detach erases from attached_ while the loop runs, and the list is
    // used again at the end to re-attach the colliders.
    std::vector<Collider2D*> moved = *rb->attached_;
    for (Collider2D* c : moved) Detach(c);
    rb->attached_->clear();
    // Joints on this body are destroyed with it (SayGoodbye clears them); recreated when possible.
    for (HingeJoint2D* j : joints_)
        if (j->bodyA_.value == body || j->bodyB_.value == body) DestroyNativeJoint(j);
    // This must be cleared before the colliders are attached again. FindBody takes only
    // rigidbodies with a native body, so with the pointer gone they resolve to a body further up
    // or get a static one of their own.
    rb->body_.value = nullptr;
    world->DestroyBody(body);
    // Swap removal: with bodies A, B, C, removing A moves C into slot 0, sets its index to 0 and
    // shortens the list. The order of bodies_ is therefore not kept.
    size_t i = rb->index_.value;
    if (i < bodies_.size() && bodies_[i] == rb) {
        bodies_[i] = bodies_.back();
        bodies_[i]->index_.value = i;
        bodies_.pop_back();
    }
    // Colliders that are inactive or about to be destroyed stay detached. RemoveCollider still
    // works on them, since Detach copes with null pointers and an empty fixture list.
    for (Collider2D* c : moved)
        if (c->live_.value && c->isActiveAndEnabled() && !c->isPendingDestroy()) Attach(c);
}

// ---- colliders ----

Rigidbody2D* Physics2DWorld::FindBody(Collider2D* c) const {
    // The search starts on the collider's own object and climbs through the parents. A rigidbody
    // component whose native body is absent is passed over as if it were not there.
    for (Transform* t = c->transform(); t; t = t->parent())
        for (auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->body_.value) return rb;
    return nullptr;
}

void Physics2DWorld::AddCollider(Collider2D* c) {
    EnsureHook();
    if (c->live_.value) return;
    FreshIfEmpty();
    used_ = true;
    c->live_.value = true;
    // A serial is given once and survives removal, so ignored pairs still match when the collider
    // comes back.
    if (!c->serial_.value) c->serial_.value = ++nextSerial_;
    c->index_.value = colliders_.size();
    colliders_.push_back(c);
    // SIZE_MAX marks a collider that is not in sensors_. RebuildCollider reads this to learn which
    // kind the collider was before isTrigger_ changed.
    c->sensorIndex_.value = SIZE_MAX;
    if (c->isTrigger_) {
        c->sensorIndex_.value = sensors_.size();
        sensors_.push_back(c);
    }
    Attach(c);
}

// The fixtures go first, while body_ is still set, then the list entries, then the open pairs. The
// serial is left in place.
void Physics2DWorld::RemoveCollider(Collider2D* c) {
    if (!c->live_.value) return;
    Detach(c);
    c->live_.value = false;
    // Fills the hole with the last entry and returns the slot, or SIZE_MAX if c was not there. The
    // caller repairs the index of the entry that moved. If c was the last one, the slot equals the
    // new size and the range test skips the repair, as it does for SIZE_MAX.
    auto swapRemove = [](std::vector<Collider2D*>& v, NoCopy<size_t>& idx, Collider2D* c) {
        size_t i = idx.value;
        if (i < v.size() && v[i] == c) {
            v[i] = v.back();
            v.pop_back();
            return i;
        }
        return SIZE_MAX;
    };
    size_t i = swapRemove(colliders_, c->index_, c);
    if (i < colliders_.size()) colliders_[i]->index_.value = i;
    size_t s = swapRemove(sensors_, c->sensorIndex_, c);
    if (s < sensors_.size()) sensors_[s]->sensorIndex_.value = s;
    c->sensorIndex_.value = SIZE_MAX;
    DropPairsOf(c);
}

// The pair table gets events_ to write to, and whatever it adds waits there until Step reaches
// Dispatch.
void Physics2DWorld::DropPairsOf(Collider2D* c) { pairs_.EndPairsOf(c, events_, Vector2(0, 0)); }

// Expects a detached collider; otherwise its private body would be lost and it would be listed
// twice in attached_. A collider under a rigidbody shares that body, and one without gets a static
// body at its own pose. The body must be set before BuildFixtures, which returns early without
// one, and mass is worked out from the finished fixtures.
void Physics2DWorld::Attach(Collider2D* c) {
    Rigidbody2D* rb = FindBody(c);
    c->rb_.value = rb;
    if (rb) {
        c->body_.value = rb->body_.value;
        rb->attached_->push_back(c);
    } else {
        Transform* t = c->transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        Vector3 p = t->position();
        def.position.Set(p.x, p.y);
        def.angle = PlanarAngle(t);
        c->ownBody_.value = world->CreateBody(&def);
        c->body_.value = c->ownBody_.value;
    }
    BuildFixtures(c);
    if (rb) rb->ApplyMass();
}

// Undoes Attach. The fixtures are destroyed while body_ still points to their body, and the
// rigidbody's mass is recomputed after the collider has left its list. Calling it on a detached
// collider leaves it detached.
void Physics2DWorld::Detach(Collider2D* c) {
    DestroyFixtures(c);
    if (Rigidbody2D* rb = c->rb_.value) {
        auto& v = *rb->attached_;
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
        rb->ApplyMass();
    }
    if (c->ownBody_.value) world->DestroyBody(c->ownBody_.value);
    c->ownBody_.value = nullptr;
    c->body_.value = nullptr;
    c->rb_.value = nullptr;
}

void Physics2DWorld::DestroyFixtures(Collider2D* c) {
    if (c->body_.value)
        for (b2Fixture* f : *c->fixtures_) c->body_.value->DestroyFixture(f);
    // A removed shape may have been the thinnest one. The stored minimum can be lowered in place
    // but not raised, so MinThickness has to walk the world again.
    if (!c->fixtures_->empty()) thicknessStale_ = true;
    c->fixtures_->clear();
    // Box2D reuses a freed fixture's memory: a new set is told apart from the old by its number.
    c->build_.value = ++builds_;
    // The cached overlaps refer to the destroyed fixtures by address.
    c->staticOverlaps_->clear();
}

// The collider's 2D transform seen from its body: the x axis in key[0..1], the y axis in
// key[2..3], the offset in key[4..5]. With the body at (2, 0) turned by 90 degrees and the
// collider at (2, 1), the difference (0, 1) becomes the offset (1, 0). A collider that moves
// rigidly with its body keeps its key, which is how SyncTransforms knows that the fixtures still
// fit.
void Physics2DWorld::ComputeKey(Collider2D* c, const b2Transform& xf, float key[6]) const {
    const Matrix4x4& m = c->transform()->localToWorldMatrix();
    float cs = xf.q.c, sn = xf.q.s;
    auto inv = [&](float x, float y, float& ox, float& oy) {  // R(-angle)
        ox = cs * x + sn * y;
        oy = -sn * x + cs * y;
    };
    inv(m[0][0], m[0][1], key[0], key[1]);
    inv(m[1][0], m[1][1], key[2], key[3]);
    inv(m[3][0] - xf.p.x, m[3][1] - xf.p.y, key[4], key[5]);
}

namespace {
// Convex hull (monotone chain), counter-clockwise, welding near points.
std::vector<b2Vec2> Hull(std::vector<b2Vec2> pts) {
    // The chain below needs the points from left to right, with ties in x ordered by y.
    std::sort(pts.begin(), pts.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> uniq;
    // Points closer than half of Box2D's slop count as one. Near-duplicates would make edges too
    // short to give a usable normal.
    const float weld = 0.5f * b2_linearSlop;
    for (const b2Vec2& p : pts) {
        bool dup = false;
        for (const b2Vec2& q : uniq)
            if (b2DistanceSquared(p, q) < weld * weld) dup = true;
        if (!dup) uniq.push_back(p);
    }
    if (uniq.size() < 3) return uniq;
    // The lower and upper chains together can briefly hold more than the point count, so there is
    // room for two passes.
    std::vector<b2Vec2> h(2 * uniq.size());
    size_t k = 0;
    auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Lower chain, left to right. A middle point that makes a right turn or lies on the line is
    // dropped. For a unit square the order is (0,0), (0,1), (1,0), (1,1), and reaching (1,0) drops
    // (0,1), leaving (0,0), (1,0), (1,1).
    for (size_t i = 0; i < uniq.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], uniq[i]) <= 1e-9f) --k;
        h[k++] = uniq[i];
    }
    // Upper chain, right to left. The bound t keeps it from popping the finished lower chain. In
    // the square it adds (0,1) and then (0,0) again.
    for (size_t i = uniq.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], uniq[i - 1]) <= 1e-9f) --k;
        h[k++] = uniq[i - 1];
    }
    // The walk ends on its starting point, so the last entry is a repeat and is cut off. The
    // square ends up with four corners.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}
}  // namespace

namespace {
// Half the thickness of a shape: how far another shape can sink into it before the contact may push it
// out on the far side.
float HalfThickness(const b2Shape* shape) {
    if (shape->GetType() == b2Shape::e_circle) return shape->m_radius;
    if (shape->GetType() != b2Shape::e_polygon) return shape->m_radius;  // edges and chains: the skin only
    const auto* poly = static_cast<const b2PolygonShape*>(shape);
    // The smallest distance from the centroid to an edge line. A box with half sizes 2 and 0.1
    // gives 0.1, to which the skin radius is added.
    float in = 1e30f;
    for (int i = 0; i < poly->m_count; ++i)
        in = std::min(in, b2Dot(poly->m_normals[i], poly->m_vertices[i] - poly->m_centroid));
    return std::max(in, 0.0f) + poly->m_radius;
}

}  // namespace

// Builds the fixtures from scratch in body space. The body's mass is left to the callers, which
// call ApplyMass afterwards when the collider belongs to a rigidbody.
void Physics2DWorld::BuildFixtures(Collider2D* c) {
    DestroyFixtures(c);
    b2Body* body = c->body_.value;
    if (!body) return;
    const b2Transform& xf = body->GetTransform();
    float key[6];
    ComputeKey(c, xf, key);
    // SyncTransforms compares against this key to decide whether the fixtures must be built again.
    for (int i = 0; i < 6; ++i) c->key_[i].value = key[i];
    c->syncedVersion_.value = c->transform()->worldVersion();
    c->shapeDirty_.value = false;
    auto map = [&](const Vector2& v) {
        return b2Vec2(key[0] * v.x + key[2] * v.y + key[4], key[1] * v.x + key[3] * v.y + key[5]);
    };
    // The lengths of the two axis columns are the scale factors in the plane, without sign.
    float sx = std::sqrt(key[0] * key[0] + key[1] * key[1]);
    float sy = std::sqrt(key[2] * key[2] + key[3] * key[3]);

    // Reused between calls to avoid allocating. It is cleared first, so nothing of the last
    // collider's shapes remains.
    static thread_local std::vector<ColliderShape2D> shapes;
    shapes.clear();
    c->BuildShapes(shapes);
    b2FixtureDef def;
    def.density = std::max(c->density_, 0.0f);
    def.friction = c->friction();
    def.restitution = c->bounciness();
    def.isSensor = c->isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    for (const ColliderShape2D& s : shapes) {
        if (s.circle) {
            b2CircleShape circle;
            circle.m_p = map(s.center);
            // A circle cannot become an ellipse, so it takes the larger scale: radius 0.5 under
            // scale (2, 3) becomes 1.5. The lower bound keeps a zero radius or scale from
            // producing an empty shape.
            circle.m_radius = std::max(std::fabs(s.radius) * std::max(sx, sy), 0.5f * b2_linearSlop);
            // The shape can live on the stack because CreateFixture makes its own copy.
            def.shape = &circle;
            c->fixtures_->push_back(body->CreateFixture(&def));
            continue;
        }
        std::vector<b2Vec2> pts;
        pts.reserve(s.points.size());
        for (const Vector2& p : s.points) pts.push_back(map(p));
        std::vector<b2Vec2> hull = Hull(std::move(pts));
        // The sum comes to twice the polygon's area, and it is positive because Hull returns the
        // points counter-clockwise. The limit below therefore applies to the doubled area.
        float area = 0;
        for (size_t i = 0; hull.size() >= 3 && i < hull.size(); ++i) {
            const b2Vec2& a = hull[i];
            const b2Vec2& b = hull[(i + 1) % hull.size()];
            area += a.x * b.y - a.y * b.x;
        }
        if (hull.size() < 3 || area < 4 * b2_linearSlop * b2_linearSlop || hull.size() > b2_maxPolygonVertices) {
            // Too thin or too small for Box2D: a minimal box around the piece keeps it present.
            b2Vec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
            // The box is taken from the piece's own points, since the hull may be empty or have
            // lost some of them to welding.
            for (const Vector2& p : s.points) {
                b2Vec2 q = map(p);
                lo = b2Min(lo, q);
                hi = b2Max(hi, q);
            }
            if (s.points.empty()) lo = hi = map(s.center);
            b2Vec2 center = 0.5f * (lo + hi);
            // Half sizes have a floor of two slops. A flat piece 1 wide and 0 high gets half sizes
            // 0.5 and two slops.
            float hx = std::max(0.5f * (hi.x - lo.x), 2 * b2_linearSlop);
            float hy = std::max(0.5f * (hi.y - lo.y), 2 * b2_linearSlop);
            static bool logged = false;
            // Warns once per run, not once per collider. A piece that came here because its hull
            // has too many corners is not reported.
            if (!logged && hull.size() <= b2_maxPolygonVertices) {
                logged = true;
                Log::Warn("a 2D collider on \"", c->name(),
                          "\" is degenerate (zero size or scale); using a minimal box");
            }
            b2PolygonShape box;
            box.SetAsBox(hx, hy, center, 0);
            def.shape = &box;
            c->fixtures_->push_back(body->CreateFixture(&def));
            continue;
        }
        b2PolygonShape poly;
        poly.Set(hull.data(), static_cast<int32>(hull.size()));
        def.shape = &poly;
        c->fixtures_->push_back(body->CreateFixture(&def));
    }
    // Triggers push nothing, so they do not count towards the thinnest shape.
    if (!def.isSensor)
        for (const b2Fixture* f : *c->fixtures_) minThickness_ = std::min(minThickness_, HalfThickness(f->GetShape()));
}

void Physics2DWorld::RebuildCollider(Collider2D* c) {
    if (!c->live_.value) return;
    // The list membership still shows the old kind here, while isTrigger_ already has the new one.
    bool wasSensor = c->sensorIndex_.value != SIZE_MAX;
    if (wasSensor != c->isTrigger_) {
        if (c->isTrigger_) {
            c->sensorIndex_.value = sensors_.size();
            sensors_.push_back(c);
        } else {
            size_t s = c->sensorIndex_.value;
            if (s < sensors_.size() && sensors_[s] == c) {
                sensors_[s] = sensors_.back();
                sensors_[s]->sensorIndex_.value = s;
                sensors_.pop_back();
            }
            // This has to follow the swap. If c was the last entry, the lines above have just
            // written s into its own index.
            c->sensorIndex_.value = SIZE_MAX;
        }
        // Pairs change kind: end the old ones.
        DropPairsOf(c);
    }
    BuildFixtures(c);
    if (c->rb_.value) c->rb_.value->ApplyMass();
}

// ---- joints ----

void Physics2DWorld::AddJoint(HingeJoint2D* j) {
    EnsureHook();
    if (j->live_.value) return;
    FreshIfEmpty();
    used_ = true;
    // The joint is listed even when no native joint can be made yet, for example while a body is
    // absent. Step calls EnsureJoint for every listed joint and so tries again.
    j->live_.value = true;
    joints_.push_back(j);
    EnsureJoint(j);
}

void Physics2DWorld::RemoveJoint(HingeJoint2D* j) {
    if (!j->live_.value) return;
    j->live_.value = false;
    DestroyNativeJoint(j);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
}

void Physics2DWorld::DestroyNativeJoint(HingeJoint2D* j) {
    if (j->joint_.value) {
        b2Joint* nj = j->joint_.value;
        // Cleared before the native joint goes, so the component never points at freed memory.
        j->joint_.value = nullptr;
        world->DestroyJoint(nj);
        refiltered_ = true;
    }
    j->bodyA_.value = j->bodyB_.value = nullptr;
}

// Brings the native joint in line with the current bodies and can be called at any time. If it
// still connects the same two bodies nothing happens; otherwise it is destroyed and, when both
// ends exist and differ, made anew from the component's settings. A connected rigidbody without a
// native body means no joint, while no connected rigidbody at all means the ground.
void Physics2DWorld::EnsureJoint(HingeJoint2D* j) {
    Rigidbody2D* own = j->attachedRigidbody();
    b2Body* bodyB = own ? own->body_.value : nullptr;
    Rigidbody2D* other = j->connected_.get();
    b2Body* bodyA = other ? other->body_.value : ground_;
    if (j->joint_.value) {
        if (j->bodyA_.value == bodyA && j->bodyB_.value == bodyB) return;
        DestroyNativeJoint(j);
    }
    if (!bodyB || !bodyA || bodyA == bodyB) return;
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    Vector3 wa = own->transform()->TransformPoint(Vector3(j->anchor_, 0));
    def.localAnchorB = bodyB->GetLocalPoint(b2Vec2(wa.x, wa.y));
    b2Vec2 worldA;
    // The connected anchor is put where the joint's own anchor is now, so the joint starts without
    // a pull. The result is written back to the component, in the other object's local space or in
    // world space for the ground.
    if (j->autoConfigure_) {
        worldA = b2Vec2(wa.x, wa.y);
        if (other) {
            Vector3 l = other->transform()->InverseTransformPoint(wa);
            j->connectedAnchor_ = Vector2(l.x, l.y);
        } else {
            j->connectedAnchor_ = Vector2(wa.x, wa.y);
        }
    } else if (other) {
        Vector3 w = other->transform()->TransformPoint(Vector3(j->connectedAnchor_, 0));
        worldA = b2Vec2(w.x, w.y);
    } else {
        worldA = ToB2(j->connectedAnchor_);
    }
    def.localAnchorA = bodyA->GetLocalPoint(worldA);
    // The present difference in angle counts as zero. With the own body at 30 degrees and the
    // connected one at 10, the reference is 20 and the joint angle starts at 0, so limits are
    // measured from the pose at creation.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = j->enableCollision_;
    def.enableMotor = j->useMotor_;
    def.motorSpeed = j->motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = std::max(j->motor_.maxMotorTorque, 0.0f);
    def.enableLimit = j->useLimits_;
    float lo = j->limits_.min * Mathf::Deg2Rad, hi = j->limits_.max * Mathf::Deg2Rad;
    // Limits entered in reverse order are accepted, as Box2D needs the lower one first.
    def.lowerAngle = std::min(lo, hi);
    def.upperAngle = std::max(lo, hi);
    if (j->mirrored_) {
        // The bodies in each other's roles (see HingeJoint2D::setMirrored): the native angle is negated.
        std::swap(def.bodyA, def.bodyB);
        std::swap(def.localAnchorA, def.localAnchorB);
        def.referenceAngle = -def.referenceAngle;
        def.motorSpeed = -def.motorSpeed;
        // Negating a range also swaps its ends: limits of -10 to 45 degrees become -45 to 10.
        def.lowerAngle = -std::max(lo, hi);
        def.upperAngle = -std::min(lo, hi);
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(j);
    j->joint_.value = world->CreateJoint(&def);
    refiltered_ = true;  // a joint flags the contacts between its bodies for filtering
    // Stored in the unswapped roles, so that the comparison at the top also holds for a mirrored
    // joint.
    j->bodyA_.value = bodyA;
    j->bodyB_.value = bodyB;
}

// ---- the step ----

void Physics2DWorld::SyncTransforms() {
    // A transform whose version is unchanged since the last sync is skipped, which keeps repeated
    // calls by queries cheap.
    for (Rigidbody2D* rb : bodies_) {
        Transform* t = rb->transform();
        if (t->worldVersion() == rb->syncedVersion_.value) continue;
        rb->syncedVersion_.value = t->worldVersion();
        rb->poseKnown_.value = false;
        b2Body* body = rb->body_.value;
        Vector3 p = t->position();
        float a = PlanarAngle(t);
        const b2Vec2& cur = body->GetPosition();
        // The version can change without a new planar pose, after a scale change for example, and
        // then the body is left alone. After a real move the frozen position follows, so a body
        // with frozen axes can still be placed by its transform.
        if (cur.x != p.x || cur.y != p.y || body->GetAngle() != a) {
            body->SetTransform(b2Vec2(p.x, p.y), a);
            rb->frozenPos_.value = Vector2(p.x, p.y);
        }
    }
    // Colliders come after the bodies because their keys are computed against the bodies' new
    // poses.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        Transform* t = c->transform();
        if (t->worldVersion() == c->syncedVersion_.value && !c->shapeDirty_.value) continue;
        c->syncedVersion_.value = t->worldVersion();
        if (FindBody(c) != c->rb_.value) {  // re-parented onto or off a body
            Detach(c);
            Attach(c);
            continue;
        }
        b2Body* body = c->body_.value;
        if (!body) continue;
        // A private static body follows its collider's transform. A shared body was already placed
        // in the loop above.
        if (c->ownBody_.value) {
            Vector3 p = t->position();
            float a = PlanarAngle(t);
            const b2Vec2& cur = body->GetPosition();
            if (cur.x != p.x || cur.y != p.y || body->GetAngle() != a) body->SetTransform(b2Vec2(p.x, p.y), a);
        }
        float key[6];
        ComputeKey(c, body->GetTransform(), key);
        bool same = !c->shapeDirty_.value;
        // The tolerance absorbs rounding when the key is derived again at another pose. The
        // comparison is with the key of the last build, so small changes add up and trigger a
        // rebuild once they pass it.
        for (int k = 0; k < 6 && same; ++k) same = std::fabs(key[k] - c->key_[k].value) <= 1e-5f;
        if (!same) {
            BuildFixtures(c);
            if (c->rb_.value) c->rb_.value->ApplyMass();
        }
    }
}

// One full step, from the hook or from Physics2D::Simulate. A zero or negative dt returns before
// anything happens, so queued events wait as well.
void Physics2DWorld::Step(float dt) {
    if (dt <= 0) return;
    dt_ = dt;
    SyncTransforms();
    // Joints come after the sync because their anchors are computed from both transforms and body
    // poses.
    for (size_t i = 0; i < joints_.size(); ++i) EnsureJoint(joints_[i]);
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_.value;
        bool kinematic = body->GetType() == b2_kinematicBody;
        if (rb->hasMove_.value || rb->hasMoveRot_.value) {
            // If only a position or only an angle was requested, the other keeps its current
            // value.
            Vector2 target = rb->hasMove_.value ? rb->moveTarget_.value : FromB2(body->GetPosition());
            float angle = rb->hasMoveRot_.value ? rb->moveRotTarget_.value * Mathf::Deg2Rad : body->GetAngle();
            b2Vec2 delta = ToB2(target) - body->GetPosition();
            // Within Box2D's limit on motion per step, a kinematic body travels to the target by
            // velocity, so it pushes what it meets: 0.1 units in 0.02 s means a velocity of 5. The
            // factor 0.9 stays clear of the limit, where Box2D would cut the motion short. Its own
            // velocity is saved and put back after the solve.
            if (kinematic && delta.Length() < 0.9f * b2_maxTranslation &&
                std::fabs(angle - body->GetAngle()) < 0.9f * b2_maxRotation) {
                rb->savedVelocity_.value = FromB2(body->GetLinearVelocity());
                rb->savedAngular_.value = body->GetAngularVelocity();
                body->SetLinearVelocity(ToB2((target - FromB2(body->GetPosition())) / dt));
                body->SetAngularVelocity((angle - body->GetAngle()) / dt);
            } else {
                // Dynamic and static bodies, and kinematic ones with too far to go, are placed
                // directly. Clearing the flags tells the loop after the solve that there is no
                // saved velocity to restore.
                body->SetTransform(ToB2(target), angle);
                rb->hasMove_.value = rb->hasMoveRot_.value = false;
            }
        }
        // The frozen axes enter the solve without velocity. Contacts can still push the body
        // during it, so position and velocity are corrected again afterwards.
        if (rb->constraints_ & RigidbodyConstraints2D_FreezePosition) {
            b2Vec2 v = body->GetLinearVelocity();
            if (rb->constraints_ & RigidbodyConstraints2D_FreezePositionX) v.x = 0;
            if (rb->constraints_ & RigidbodyConstraints2D_FreezePositionY) v.y = 0;
            body->SetLinearVelocity(v);
        }
        // PostSolve measures the body's travel in this step from here.
        rb->stepStart_.value = FromB2(body->GetWorldCenter());
        rb->stepStartAngle_.value = body->GetAngle();
    }
    // Box2D's continuous pass walks every contact each step. It is left out of a step with no body
    // awake, and of one in which every awake body allows it and nothing can pass through anything (see
    // NeedsContinuous); a refiltered contact keeps it in, as that contact can wake bodies in the step.
    world->SetContinuousPhysics(refiltered_ || NeedsContinuous(dt));
    refiltered_ = false;
    // Keeps PreSolve inactive until the first PostSolve report of this step.
    solved_ = false;
    // Both settings are public and can be set to anything, so at least one iteration is forced.
    world->Step(dt, std::max(1, Physics2D::velocityIterations), std::max(1, Physics2D::positionIterations));
    for (b2Contact* c : restingSkipped_) c->SetEnabled(true);
    restingSkipped_.clear();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_.value;
        // These have served the NeedsContinuous estimate for this step and start again from zero.
        rb->pushLinear_.value = rb->pushAngular_.value = 0;
        if (rb->hasMove_.value || rb->hasMoveRot_.value) {
            body->SetLinearVelocity(ToB2(rb->savedVelocity_.value));
            body->SetAngularVelocity(rb->savedAngular_.value);
            rb->hasMove_.value = rb->hasMoveRot_.value = false;
        }
        if (rb->constraints_ & RigidbodyConstraints2D_FreezePosition) {
            b2Vec2 p = body->GetPosition();
            b2Vec2 v = body->GetLinearVelocity();
            const Vector2& f = rb->frozenPos_.value;
            bool fx = rb->constraints_ & RigidbodyConstraints2D_FreezePositionX;
            bool fy = rb->constraints_ & RigidbodyConstraints2D_FreezePositionY;
            // The body is moved back on the frozen axes only, and only if it left them. The other
            // axis keeps the solver's result.
            if ((fx && p.x != f.x) || (fy && p.y != f.y))
                body->SetTransform(b2Vec2(fx ? f.x : p.x, fy ? f.y : p.y), body->GetAngle());
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            body->SetLinearVelocity(v);
        }
        // Sleeping, static and disabled bodies did not move, so their transforms stay untouched
        // and no versions change.
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        Transform* t = rb->transform();
        const b2Vec2& p = body->GetPosition();
        float a = body->GetAngle();
        // Since the last write nothing moved the transform: its pose is the one written then.
        if (!rb->poseKnown_.value || t->worldVersion() != rb->syncedVersion_.value) {
            rb->lastPos_.value = t->position();
            rb->lastAngle_.value = PlanarAngle(t);
            rb->lastRot_.value = t->rotation();
            rb->poseKnown_.value = true;
        }
        Vector3& cur = rb->lastPos_.value;
        if (a != rb->lastAngle_.value) {
            // Only the change in angle is applied, as a turn about the world z axis, so a tilt of
            // the object out of the plane survives. A quaternion holds half the angle: a 90 degree
            // turn uses the cosine and sine of 45. Normalizing stops rounding from building up
            // over many steps.
            float half = 0.5f * (a - rb->lastAngle_.value);
            Quaternion dq(std::cos(half), 0, 0, std::sin(half));
            rb->lastRot_.value = glm::normalize(dq * rb->lastRot_.value);
            rb->lastAngle_.value = a;
            t->setRotation(rb->lastRot_.value);
        }
        if (cur.x != p.x || cur.y != p.y) {
            // The transform's z is not part of the simulation and is carried through unchanged.
            cur.x = p.x;
            cur.y = p.y;
            t->setPosition(cur);
        }
        // Recording the version after the write keeps the next sync from taking it for a move from
        // outside. The attached colliders moved along rigidly, so they are marked too, except
        // those with a pending shape change or a zero version, which still need their check.
        rb->syncedVersion_.value = t->worldVersion();
        for (Collider2D* c : *rb->attached_)
            if (c->syncedVersion_.value != 0 && !c->shapeDirty_.value)
                c->syncedVersion_.value = c->transform()->worldVersion();
        // Follows the body while it is free, so axes frozen later hold its latest position.
        if (!(rb->constraints_ & RigidbodyConstraints2D_FreezePosition)) rb->frozenPos_.value = FromB2(p);
    }
    // Events are collected and sent after the loop, so callbacks see the new poses of all bodies.
    CollectPairs();
    Dispatch();
}

namespace {
// The farthest point of a body's shapes from its centre of mass.
float Reach(const b2Body* body) {
    // Multiplied by a turn in radians, this bounds how far any point of the body moves because of
    // the turn.
    const b2Vec2 c = body->GetLocalCenter();
    float r = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            r = std::max(r, (static_cast<const b2CircleShape*>(shape)->m_p - c).Length() + shape->m_radius);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* poly = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < poly->m_count; ++i)
                r = std::max(r, (poly->m_vertices[i] - c).Length() + poly->m_radius);
        } else {
            // For other shapes the corners of the bounding box stand in. They lie at least as far
            // out as the shape, so the result can be too large but not too small.
            b2AABB box;
            shape->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
            for (b2Vec2 p : {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                             b2Vec2(box.upperBound.x, box.lowerBound.y)})
                r = std::max(r, (p - c).Length());
        }
    }
    return r;
}
}  // namespace

// Box2D's continuous pass treats a dynamic body touching a static shape at the step's start as an
// impact there and gives it a sub-step, even when it only rests on it. After the discrete solve (bodies
// at their step's end), such a contact is left out of the pass when the body's whole travel in the step
// (centre of mass plus its turn times its reach) is under a twentieth of the thinner shape's half
// thickness: it cannot have passed through that shape (any share up to the whole would be sound; a
// small one keeps bodies that are merely slow in the pass, as mirrored ragdolls stay mirrored then).
// Box2D enables a contact again when it updates it, so a body moved by a sub-step of the pass has its
// contacts checked as before; the skipped ones are enabled again right after the step (a disabled
// contact would leave sleeping bodies out of islands).
namespace {
// With a half thickness of 0.5, a body counts as resting below 0.025 units of travel in the step.
constexpr float kRestingShare = 0.05f;
}  // namespace

// A sub-step of the continuous pass for a bullet takes every dynamic body touching it, up to Box2D's
// limit, and its position fix moves only the two bodies of the impact: all the others count as fixed.
// A heavy bullet under a heap at rest is then pushed by each overlap of the heap as if it weighed
// nothing, pressed into its supports (or, with them left out past the limit, moved without them) and
// thrown off them. So in the pass (Box2D updates a contact for a sub-step after the discrete solve,
// which reports through PostSolve), a contact of a bullet with a dynamic body is left out of the
// sub-step when both bodies rest: each one's speed moves it under the same share of the thinner
// shape's half thickness as above in a step. A body that moves fast enough to matter keeps its impact.
void Physics2DWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!solved_ || !contact->IsTouching()) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    if (ba->GetType() != b2_dynamicBody || bb->GetType() != b2_dynamicBody) return;
    if (!ba->IsBullet() && !bb->IsBullet()) return;
    const float limit = kRestingShare * std::min(HalfThickness(fa->GetShape()), HalfThickness(fb->GetShape()));
    // Both bodies must be slow. The linear speed is tested first because Reach walks the fixtures,
    // and the turn is added only if that test has not settled it.
    for (const b2Body* b : {ba, bb}) {
        float speed = b->GetLinearVelocity().Length();
        if (speed * dt_ >= limit) return;
        float turn = std::fabs(b->GetAngularVelocity());
        if (turn > 0) speed += turn * Reach(b);
        if (speed * dt_ >= limit) return;
    }
    contact->SetEnabled(false);
    // Step enables the listed contacts again as soon as the solve returns.
    restingSkipped_.push_back(contact);
}

void Physics2DWorld::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    solved_ = true;
    if (!contact->IsTouching() || !contact->IsEnabled()) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    b2Body* moving;
    // Exactly one side has to be static; a contact between two moving bodies stays in the pass.
    if (ba->GetType() == b2_staticBody) moving = bb;
    else if (bb->GetType() == b2_staticBody) moving = ba;
    else return;
    // Bullets stay in the continuous pass even against static shapes they rest on.
    if (moving->GetType() != b2_dynamicBody || moving->IsBullet()) return;
    auto* rb = reinterpret_cast<Rigidbody2D*>(moving->GetUserData().pointer);
    if (!rb || rb->body_.value != moving) return;
    const float limit = kRestingShare * std::min(HalfThickness(fa->GetShape()), HalfThickness(fb->GetShape()));
    float travel = (moving->GetWorldCenter() - ToB2(rb->stepStart_.value)).Length();
    if (travel >= limit) return;  // before the turn's share, which walks the body's shapes
    float turn = std::fabs(moving->GetAngle() - rb->stepStartAngle_.value);
    if (turn > 0) travel += turn * Reach(moving);
    if (travel >= limit) return;
    contact->SetEnabled(false);
    restingSkipped_.push_back(contact);
}

float Physics2DWorld::MinThickness() {
    // Walks the world only after a shape was removed; otherwise BuildFixtures keeps the minimum
    // current. With no solid shape the result stays huge and NeedsContinuous finds nothing to pass
    // through.
    if (thicknessStale_) {
        thicknessStale_ = false;
        minThickness_ = 1e30f;
        for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (!f->IsSensor()) minThickness_ = std::min(minThickness_, HalfThickness(f->GetShape()));
    }
    return minThickness_;
}

// With a body awake that does not allow it, or a joint (whose motor or limit can speed bodies up in the
// step by more than the bound below), the pass is kept. Otherwise: two shapes can pass through
// each other in a step only if one sinks into the other by more than the thinner one's half thickness,
// so the pass is needed only when the bodies' relative travel in the step can reach the world's
// thinnest half thickness. A body's travel is bounded from its speed, the speed gravity and this step's
// forces add, and its turn times its reach; a collision in the step can give a body up to twice the
// speed of the one that hits it, and two bodies close on each other with both their travels: four
// times the largest travel, against the thinnest half thickness.
bool Physics2DWorld::NeedsContinuous(float dt) {
    const float g = world->GetGravity().Length();
    const bool jointed = !joints_.empty();
    bool awake = false;
    float travel = 0;
    for (const Rigidbody2D* rb : bodies_) {
        const b2Body* body = rb->body_.value;
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        if (!rb->continuousOnlyWhenFast_ || jointed) return true;
        awake = true;
        // The recorded pushes are accelerations, so times dt they give the speed this step can
        // add.
        float speed = body->GetLinearVelocity().Length() + dt * rb->pushLinear_.value;
        if (body->GetType() == b2_dynamicBody) speed += dt * g * std::fabs(body->GetGravityScale());
        float turn = std::fabs(body->GetAngularVelocity()) + dt * rb->pushAngular_.value;
        if (turn > 0) speed += turn * Reach(body);
        travel = std::max(travel, speed * dt);
    }
    // At speed 5 with dt 0.02, gravity adds about 0.2, so the travel is about 0.104 and four times
    // that 0.416. A thinnest half thickness of 0.5 lets the pass be left out, and one of 0.1 keeps
    // it in.
    return awake && 4 * travel >= MinThickness();
}

void Physics2DWorld::AddContactPoints(b2Contact* contact, Collider2D* a, Event& e) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // wm.normal points from fixture A to fixture B of the contact.
    bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == a;
    // The normal is turned to point towards a, the collider with the lower serial, whichever way
    // round Box2D holds the fixtures.
    Vector2 towardA = aIsFixtureA ? -FromB2(wm.normal) : FromB2(wm.normal);
    if (e.contactCount == 0) e.firstContact = static_cast<uint32_t>(contacts_.size());
    for (int i = 0; i < n; ++i) {
        contacts_.push_back({FromB2(wm.points[i]), towardA, wm.separations[i]});
        ++e.contactCount;
    }
}

void Physics2DWorld::CollectPairs() {
    // Every pair met in this step gets the new stamp. Pairs still carrying an older one at the end
    // have separated.
    ++stamp_;
    const uint32_t stamp = stamp_;
    // Entries before this index were queued before this collection, by removed colliders for
    // example. The search for an event of this step starts behind them.
    size_t firstEvent = events_.size();
    // Contacts Box2D made (at least one dynamic body).
    for (b2Contact* ct = world->GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) continue;
        // A fixed order by serial gives the pair the same orientation in every step and matches
        // the sign used in BeginContact.
        if (a->serial_.value > b->serial_.value) std::swap(a, b);
        uint64_t key = Key(a, b);
        bool trigger = a->isTrigger_ || b->isTrigger_;
        auto [pp, inserted, again] = pairs_.Touch(key, a, b, trigger, stamp);
        auto& p = *pp;
        if (again) {
            // Another piece of the same pair this step: add its points to the event of this step.
            if (!trigger)
                if (long i = contacts::FindStepEvent(events_, firstEvent, a, b); i >= 0)
                    if (events_[i].kind != Kind::Exit) AddContactPoints(ct, a, events_[i]);
            continue;
        }
        bool awake = fa->GetBody()->IsAwake() || fb->GetBody()->IsAwake();
        if (!inserted && !awake) continue;  // no stay events between sleeping bodies
        // The pair is already recorded at this point, so leaving out an event that nobody listens
        // for does not disturb later stay and exit detection.
        if (!((ListenersAt(a, stamp) | ListenersAt(b, stamp)) & Bit(inserted ? Kind::Enter : Kind::Stay, trigger)))
            continue;
        Event e{inserted ? Kind::Enter : Kind::Stay, trigger, p.a, p.b, Vector2(0, 0), 0, 0};
        if (!trigger) {
            if (inserted) {
                // The solver has already changed the bodies' velocities, so a new contact uses the
                // value saved when it began. Without one, the current velocities serve.
                auto bv = beginVel_.find(key);
                if (bv != beginVel_.end()) {
                    e.relVel = bv->second;
                } else {
                    e.relVel =
                        FromB2(b->body_.value->GetLinearVelocity()) - FromB2(a->body_.value->GetLinearVelocity());
                }
            } else {
                e.relVel = FromB2(b->body_.value->GetLinearVelocity()) - FromB2(a->body_.value->GetLinearVelocity());
            }
            AddContactPoints(ct, a, e);
        }
        events_.push_back(std::move(e));
    }
    beginVel_.clear();
    // Trigger overlaps Box2D does not make: neither side dynamic.
    for (size_t si = 0; si < sensors_.size(); ++si) {
        Collider2D* s = sensors_[si];
        // A dynamic trigger has real Box2D contacts, which the loop above has handled.
        if (!s->body_.value || !s->body_.value->IsEnabled() || IsDynamic(s)) continue;
        overlapNext_ = 0;
        overlapsMoved_ = false;
        for (b2Fixture* fs : *s->fixtures_) {
            struct Query : b2QueryCallback {
                Physics2DWorld* w;
                Collider2D* s;
                b2Fixture* fs;
                uint32_t stamp;
                // Returning true means that the query goes on; the result of the test does not end
                // it.
                bool ReportFixture(b2Fixture* fo) override {
                    Collider2D* o = ColliderOf(fo);
                    if (!o || o == s || IsDynamic(o) || fo->GetBody() == fs->GetBody()) return true;
                    if (!w->ShouldCollide(fs, fo)) return true;
                    // Two static shapes rarely change, so their result is cached. If either body
                    // is kinematic, the exact test runs every step.
                    bool overlap =
                        fs->GetBody()->GetType() == b2_staticBody && fo->GetBody()->GetType() == b2_staticBody
                            ? w->StaticOverlap(s, fs, fo, o)
                            : b2TestOverlap(fs->GetShape(), 0, fo->GetShape(), 0, fs->GetBody()->GetTransform(),
                                            fo->GetBody()->GetTransform());
                    if (!overlap) return true;
                    Collider2D* a = s;
                    Collider2D* b = o;
                    if (a->serial_.value > b->serial_.value) std::swap(a, b);
                    auto [pp, inserted, again] = w->pairs_.Touch(Key(a, b), a, b, true, stamp);
                    // Two triggers without a dynamic body find each other from both sides, and a
                    // collider made of several pieces is met more than once. The pair is reported
                    // the first time only.
                    if (again) return true;
                    auto& p = *pp;
                    if (!((ListenersAt(a, stamp) | ListenersAt(b, stamp)) &
                          Bit(inserted ? Kind::Enter : Kind::Stay, true)))
                        return true;
                    w->events_.push_back({inserted ? Kind::Enter : Kind::Stay, true, p.a, p.b, Vector2(0, 0), 0, 0});
                    return true;
                }
            } q;
            q.w = this;
            q.s = s;
            q.fs = fs;
            q.stamp = stamp;
            world->QueryAABB(&q, fs->GetAABB(0));
        }
        // If the order changed, the newly made list takes over. If not, the old list is valid up
        // to the cursor and what lies behind it was not met this time.
        if (overlapsMoved_) s->staticOverlaps_->swap(freshOverlaps_);
        else s->staticOverlaps_->resize(overlapNext_);  // shapes no longer met
    }
    // Pairs no longer touching.
    pairs_.EndUntouched(stamp, events_, Vector2(0, 0));
}

// A trigger and a static shape touch or not as they did last step while both shapes and both poses
// are the same: the exact test is kept from then. The query meets them in the same order step after
// step, so the list is checked and updated in place; only when the order or the set changes is this
// step's list made anew.
bool Physics2DWorld::StaticOverlap(Collider2D* s, b2Fixture* fs, b2Fixture* fo, const Collider2D* o) {
    std::vector<StaticOverlap2D>& last = *s->staticOverlaps_;
    size_t i = overlapNext_;
    // The usual case: the entry at the cursor is the pair being asked for, and no search is
    // needed.
    bool inOrder = !overlapsMoved_ && i < last.size() && last[i].own == fs && last[i].other == fo;
    if (!inOrder) {
        i = SIZE_MAX;
        for (size_t k = 0; k < last.size(); ++k)
            if (last[k].own == fs && last[k].other == fo) {
                i = k;
                break;
            }
        // At the first mismatch the entries confirmed so far are copied and the rest of the list
        // is made anew. With A, B, C stored and the query now meeting A and C, the copy holds A,
        // then C is found further on and appended with its old result.
        if (!overlapsMoved_) {
            overlapsMoved_ = true;
            freshOverlaps_.assign(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(overlapNext_));
        }
    }
    const b2Transform& xs = fs->GetBody()->GetTransform();
    const b2Transform& xo = fo->GetBody()->GetTransform();
    auto same = [](const float(&a)[4], const b2Transform& x) {
        return a[0] == x.p.x && a[1] == x.p.y && a[2] == x.q.s && a[3] == x.q.c;
    };
    if (i != SIZE_MAX) overlapNext_ = i + 1;
    // The other collider's build number exposes a new fixture at a reused address. The trigger's
    // own build needs no check, because DestroyFixtures empties this list with it. Poses are
    // compared exactly, so the smallest move leads to a new test.
    if (i != SIZE_MAX && last[i].otherBuild == o->build_.value && same(last[i].own_, xs) && same(last[i].other_, xo)) {
        if (overlapsMoved_) freshOverlaps_.push_back(last[i]);
        return last[i].overlap;
    }
    StaticOverlap2D m{fs,
                      fo,
                      o->build_.value,
                      {xs.p.x, xs.p.y, xs.q.s, xs.q.c},
                      {xo.p.x, xo.p.y, xo.q.s, xo.q.c},
                      b2TestOverlap(fs->GetShape(), 0, fo->GetShape(), 0, xs, xo)};
    if (overlapsMoved_) freshOverlaps_.push_back(m);
    else last[i] = m;
    return m.overlap;
}

// Supplies the shared contact templates with the 2D types, callbacks and field access. Both
// callback tables list enter, stay and exit in that order, and the two must agree.
struct Physics2DHooks {
    using Collider = Collider2D;
    using Collision = Collision2D;
    static constexpr uint32_t kCollisionEnter = kCol2DEnter, kTriggerEnter = kTrg2DEnter;
    static constexpr void (Behaviour::*kTriggerCalls[3])(Collider2D*) = {
        &Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D, &Behaviour::OnTriggerExit2D};
    static constexpr void (Behaviour::*kCollisionCalls[3])(const Collision2D&) = {
        &Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D, &Behaviour::OnCollisionExit2D};
    static ReceiverCache*& Cache(Collider2D* c, int side) { return c->recv_[side].value; }
    static Rigidbody2D* Body(Collider2D* c) { return c->rb_.value; }
    static ContactPoint2D Contact(Vector2 point, Vector2 normal, float separation, Collider2D* recv,
                                  Collider2D* other) {
        // ContactPoint2D names the other collider first and the receiver second, the reverse of
        // the parameters here.
        return {point, normal, separation, other, recv};
    }
    static void FillReceiver(Collision2D& col, Collider2D* recv) {
        col.otherCollider = recv;
        col.otherRigidbody = recv->rb_.value;
    }
};

uint32_t Physics2DWorld::Listeners(Collider2D* c) { return contacts::Listeners<Physics2DHooks>(c); }
uint32_t Physics2DWorld::ListenersAt(Collider2D* c, uint32_t stamp) {
    return contacts::ListenersAt<Physics2DHooks>(c, stamp);
}
uint32_t Physics2DWorld::Bit(Kind k, bool trigger) { return contacts::Bit<Physics2DHooks>(k, trigger); }
void Physics2DWorld::Dispatch() { contacts::Dispatch<Physics2DHooks>(events_, contacts_, dispatching_, scratch_); }

// ---- Physics2D ----

Vector2 Physics2D::gravity() { return FromB2(Physics2DWorld::Get().world->GetGravity()); }
void Physics2D::setGravity(const Vector2& g) {
    // An infinite or NaN gravity would spread into every body's velocity, so it is ignored and the
    // old value stays.
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
    Physics2DWorld::Get().world->SetGravity(ToB2(g));
    // Box2D applies no gravity to sleeping bodies, so they would hang where they are until
    // something touched them.
    for (b2Body* b = Physics2DWorld::Get().world->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}
void Physics2D::SyncTransforms() { Physics2DWorld::Get().SyncTransforms(); }
void Physics2D::Simulate(float dt) { Physics2DWorld::Get().Step(dt); }
int Physics2D::bodyCount() { return Physics2DWorld::Get().bodyCount(); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { Physics2DWorld::Get().SetIgnore(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !Physics2DWorld::Get().LayersCollide(a, b); }
void Physics2D::IgnoreLayerCollision(const std::string& a, const std::string& b, bool ignore) {
    int la = LayerMask::NameToLayer(a), lb = LayerMask::NameToLayer(b);
    if (la < 0 || lb < 0) {
        Log::Warn("Physics2D: no layer named \"", la < 0 ? a : b, "\"");
        return;
    }
    IgnoreLayerCollision(la, lb, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(const std::string& a, const std::string& b) {
    int la = LayerMask::NameToLayer(a), lb = LayerMask::NameToLayer(b);
    // An unknown name gives false without a log entry, unlike the setter.
    return la >= 0 && lb >= 0 && GetIgnoreLayerCollision(la, lb);
}
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    Physics2DWorld::Get().SetIgnorePair(a, b, ignore);
}

// The bit at the layer's number decides. The default mask -5 has every bit set except bit 2, so
// layer 2 gives 0 and all the others give 1.
static bool InMask(const Collider2D* c, int mask) { return (mask >> (c->gameObject()->layer() & 31)) & 1; }

// Colliders that contain the origin come first, at distance 0, followed by the ray's hits from
// near to far, with one entry per collider. Moved transforms are synced first, so the result fits
// the scene as it is now.
std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    auto& w = Physics2DWorld::Get();
    w.SyncTransforms();
    std::vector<RaycastHit2D> hits;
    Vector2 dir = Vec::Normalized(direction);
    // Without a direction there are no hits, not even colliders around the origin.
    if (dir == Vector2(0, 0)) return hits;
    // Box2D needs a finite end point, so an endless ray becomes a very long one. The fraction of a
    // hit then refers to this length.
    if (!std::isfinite(distance)) distance = 1e6f;
    distance = std::max(distance, 0.0f);
    auto accept = [&](const Collider2D* c) {
        return c && InMask(c, layerMask) && (queriesHitTriggers || !c->isTrigger());
    };
    auto fill = [](RaycastHit2D& h, Collider2D* c) {
        h.collider = c;
        h.rigidbody = c->attachedRigidbody();
        h.transform = c->transform();
    };
    // Box2D's ray cast does not report a circle or polygon that it starts inside, so these are
    // found with a separate point query.
    std::vector<Collider2D*> inside;
    if (queriesStartInColliders) {
        struct PointQ : b2QueryCallback {
            b2Vec2 p;
            std::vector<Collider2D*>* out;
            bool ReportFixture(b2Fixture* f) override {
                if (f->TestPoint(p)) {
                    Collider2D* c = Physics2DWorld::ColliderOf(f);
                    if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
                }
                return true;
            }
        } q;
        q.p = ToB2(origin);
        q.out = &inside;
        b2AABB box;
        // The tiny box only gathers candidates from the broad phase; TestPoint then decides
        // exactly.
        box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
        w.world->QueryAABB(&q, box);
        for (Collider2D* c : inside)
            if (accept(c)) {
                RaycastHit2D h;
                fill(h, c);
                h.point = origin;
                h.normal = -dir;
                h.distance = 0;
                h.fraction = 0;
                hits.push_back(h);
            }
    }
    struct RayQ : b2RayCastCallback {
        std::vector<std::pair<float, std::pair<b2Fixture*, std::pair<b2Vec2, b2Vec2>>>> found;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            found.push_back({fraction, {f, {p, n}}});
            // Returning 1 leaves the ray at full length. Hits arrive in no particular order of
            // distance, hence the sort below.
            return 1.0f;  // all hits
        }
    } rq;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * distance);
    if (distance > 0) w.world->RayCast(&rq, p1, p2);
    std::stable_sort(rq.found.begin(), rq.found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [fraction, rest] : rq.found) {
        Collider2D* c = Physics2DWorld::ColliderOf(rest.first);
        if (!accept(c)) continue;
        bool dup = false;
        for (auto& h : hits) dup = dup || h.collider == c;
        if (dup) continue;  // one hit per collider (the nearest)
        RaycastHit2D h;
        fill(h, c);
        h.point = FromB2(rest.second.first);
        h.normal = FromB2(rest.second.second);
        h.fraction = fraction;
        // A fraction of 0.25 on a ray of length 8 is a distance of 2.
        h.distance = fraction * distance;
        hits.push_back(h);
    }
    return hits;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask) {
    // Two equal points have no direction between them, so the result is an empty hit.
    return Raycast(start, end - start, Vec::Distance(start, end), layerMask);
}

namespace {
// Colliders whose shape overlaps `shape` placed at xf, in a stable order (creation serial).
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask) {
    auto& w = Physics2DWorld::Get();
    w.SyncTransforms();
    struct Q : b2QueryCallback {
        const b2Shape* shape;
        b2Transform xf;
        int mask;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = Physics2DWorld::ColliderOf(f);
            if (!c || !InMask(c, mask) || (!Physics2D::queriesHitTriggers && c->isTrigger())) return true;
            // A collider made of several fixtures is listed once, and its other pieces skip the
            // exact test.
            if (std::find(out.begin(), out.end(), c) != out.end()) return true;
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                    out.push_back(c);
                    break;
                }
            return true;
        }
    } q;
    q.shape = &shape;
    q.xf = xf;
    q.mask = mask;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    w.world->QueryAABB(&q, box);
    return q.out;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
    b2CircleShape c;
    // A zero or negative radius acts as a tiny circle, close to a point test.
    c.m_radius = std::max(radius, 1e-4f);
    b2Transform xf(ToB2(center), b2Rot(0));
    return OverlapShape(c, xf, layerMask);
}
Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& center, const Vector2& size, float angle,
                                                  int layerMask) {
    b2PolygonShape box;
    // SetAsBox takes half sizes, so a size of (2, 1) becomes (1, 0.5). The sign of the size does
    // not matter, and a zero side gets a minimal width.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
    b2Transform xf(ToB2(center), b2Rot(angle * Mathf::Deg2Rad));
    return OverlapShape(box, xf, layerMask);
}
Collider2D* Physics2D::OverlapBox(const Vector2& center, const Vector2& size, float angle, int layerMask) {
    auto all = OverlapBoxAll(center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    auto& w = Physics2DWorld::Get();
    w.SyncTransforms();
    struct Q : b2QueryCallback {
        b2Vec2 p;
        int mask;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = Physics2DWorld::ColliderOf(f);
            if (!c || !InMask(c, mask) || (!Physics2D::queriesHitTriggers && c->isTrigger())) return true;
            if (f->TestPoint(p) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
            return true;
        }
    } q;
    q.p = ToB2(point);
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    w.world->QueryAABB(&q, box);
    return q.out;
}
Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

bool Physics2D::PointerTargets(const Vector2& worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    // The point query does not look at component state, so colliders that are inactive or about to
    // be destroyed are dropped here, as is layer 2, which ignores raycasts.
    for (Collider2D* c : OverlapPointAll(worldPoint, AllLayers))
        if (c->isActiveAndEnabled() && !c->isPendingDestroy() && c->gameObject()->layer() != 2) out.push_back(c);
    // Being stable, the sort leaves colliders at equal z in the order in which the query found
    // them.
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return !out.empty();
}

}  // namespace platform

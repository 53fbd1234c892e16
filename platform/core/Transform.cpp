/*
 * Stores each node's pose relative to its parent and derives the world matrix and rotation on
 * demand. Setters write the local fields and call Invalidate, which marks the node and its
 * descendants dirty; the next world read goes through UpdateWorld, which refreshes the ancestors
 * first. World-space setters convert into the parent's space and then use the local setters.
 * SetParent and the destructor keep the parent pointer and the parent's child list in step, and
 * these links do not own the nodes.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// The parent, children, caches and versions keep their defaults, so the copy starts as a dirty
// root.
Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

// Unlinks both directions so that no neighbour keeps a pointer to this node. The children are not
// destroyed; they become roots.
Transform::~Transform() {
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    for (Transform* ch : children_) ch->parent_ = nullptr;
}

// Call this after the local fields or the parent have changed. The version moves on each call,
// even when already dirty, because the cached inverse is checked against it.
void Transform::Invalidate() {
    ++worldVersion_;
    if (dirty_) {
        // Children are already dirty too, but their versions must still move.
        for (Transform* c : children_) c->Invalidate();
        return;
    }
    dirty_ = true;
    for (Transform* c : children_) c->Invalidate();
}

namespace {
#if defined(__GNUC__) || defined(__clang__)
// A column of four floats in one register. The products below add the same terms in the same order
// as glm's (((a0 * b0 + a1 * b1) + a2 * b2) + a3 * b3), one lane per row, so every entry is the same
// float, signed zeros included (mirrored bodies read their angle through atan2 of such a zero).
typedef float Col __attribute__((vector_size(16)));
struct Cols {
    Col c[4];
};
// Copies 64 bytes, which relies on the matrix being sixteen packed floats stored column by column.
inline Cols Load(const Matrix4x4& m) {
    Cols r;
    std::memcpy(r.c, &m, sizeof r.c);
    return r;
}
// Column j of the product is the sum of a's columns weighted by the entries of b's column j.
// Applied to a point, b acts first.
inline Cols Mul(const Cols& a, const Cols& b) {
    Cols r;
    for (int j = 0; j < 4; ++j)
        r.c[j] = a.c[0] * b.c[j][0] + a.c[1] * b.c[j][1] + a.c[2] * b.c[j][2] + a.c[3] * b.c[j][3];
    return r;
}
// translate(p) * mat4_cast(q) * scale(s), built as glm builds each factor.
inline Cols Local(const Vector3& p, const Quaternion& q, const Vector3& s) {
    const Col e0{1, 0, 0, 0}, e1{0, 1, 0, 0}, e2{0, 0, 1, 0}, e3{0, 0, 0, 1};
    // The last column carries the offset: p = (2, 3, 4) gives (2, 3, 4, 1).
    const Cols t{{e0, e1, e2, e0 * p.x + e1 * p.y + e2 * p.z + e3}};
    const glm::mat3 r3 = glm::mat3_cast(q);
    const Cols r{{Col{r3[0][0], r3[0][1], r3[0][2], 0}, Col{r3[1][0], r3[1][1], r3[1][2], 0},
                  Col{r3[2][0], r3[2][1], r3[2][2], 0}, e3}};
    const Cols sc{{e0 * s.x, e1 * s.y, e2 * s.z, e3}};
    // A point is scaled first, then rotated, then moved.
    return Mul(Mul(t, r), sc);
}
#endif
}  // namespace

// Const because it only fills mutable caches. Reading the parent's matrix brings a dirty parent up
// to date first, and so on up to the root.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
#if defined(__GNUC__) || defined(__clang__)
    Cols w = Local(localPosition_, localRotation_, localScale_);
    if (parent_) w = Mul(Load(parent_->localToWorldMatrix()), w);
    std::memcpy(&world_, w.c, sizeof w.c);
    // Composed from the quaternions rather than extracted from the matrix, so scale cannot distort
    // it.
    if (parent_) worldRotation_ = parent_->rotation() * localRotation_;
    else worldRotation_ = localRotation_;
#else
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
#endif
    dirty_ = false;
}

void Transform::setLocalPosition(const Vector3& p) {
    // A NaN or infinity here would spread into the world matrices of the whole subtree.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        Log::Warn("non-finite position ignored on \"", name(), "\"");
        return;
    }
    localPosition_ = p;
    Invalidate();
}
void Transform::setLocalRotation(const Quaternion& q) {
    // Normalised on each write, so repeated Rotate calls do not let the length drift.
    localRotation_ = Quat::Normalize(q);
    Invalidate();
}
void Transform::setLocalScale(const Vector3& s) {
    // Refused without a log line, unlike a bad position.
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) return;
    localScale_ = s;
    Invalidate();
}
Vector3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quat::Euler(e)); }

// The reference points at the cache, so its contents change with later updates; copy it to keep a
// pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
// The versions start at 0 and 1, so the first call computes the inverse.
const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Bodies under one moving root ask their parent for this several times a step.
    if (inverseVersion_ != worldVersion_) {
        inverse_ = glm::inverse(localToWorldMatrix());
        inverseVersion_ = worldVersion_;
    }
    return inverse_;
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }
// Under an unrotated, unscaled parent at (10, 0, 0), setting (12, 0, 0) stores the local position
// (2, 0, 0).
void Transform::setPosition(const Vector3& p) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}
void Transform::setRotation(const Quaternion& q) {
    // Solves parent * local = q for local. The parent's rotation must be undone on the left, since
    // quaternion products do not commute.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * Quat::Normalize(q) : q);
}
Vector3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::setEulerAngles(const Vector3& e) { setRotation(Quat::Euler(e)); }
// Multiplies scales per axis and ignores rotation: (2, 2, 2) over (1, 3, 1) gives (2, 6, 2). Under
// a rotated parent with uneven scale the matrix can hold shear that this does not show.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setRotation(q);
    setPosition(p);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
void Transform::setForward(const Vector3& f) { setRotation(Quat::LookRotation(f, Vector3(0, 1, 0))); }
// setUp and setRight turn from the world axis, not from the current pose, so any earlier twist
// about the new axis is lost.
void Transform::setUp(const Vector3& u) { setRotation(Quat::FromToRotation(Vector3(0, 1, 0), u)); }
void Transform::setRight(const Vector3& r) { setRotation(Quat::FromToRotation(Vector3(1, 0, 0), r)); }

// In Self space the step is rotated but not scaled, so its length is in world units.
void Transform::Translate(const Vector3& d, Space space) {
    if (space == Space::Self) setPosition(position() + TransformDirection(d));
    else setPosition(position() + d);
}
void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quat::Euler(euler);
    // Multiplying on the right turns about the node's own axes; on the left, about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) setLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
    else setRotation(Quat::AngleAxis(degrees, axis) * rotation());
}
// Turns the offset from the point and then the node by the same rotation. Half a turn about the y
// axis through the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}
void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target at the node's own position gives no direction, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    setRotation(Quat::LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// With w = 1 the translation applies; the Vector variants use w = 0 to drop it but keep scale, and
// the Direction variants only rotate.
Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0));
}

// With worldPositionStays the local pose is recomputed to keep the world pose; otherwise the local
// values stay and the node moves with its new parent.
void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // Starting at p itself also catches parenting to oneself. A cycle would make every walk up or
    // down the tree endless.
    for (Transform* a = p; a; a = a->parent_)
        if (a == this) {
            Log::Warn("cannot parent \"", name(), "\" under its own descendant");
            return;
        }
    Vector3 wp{}, ws{};
    Quaternion wr{};
    // Taken before unlinking, because these reads still depend on the old parent.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (worldPositionStays) {
        if (p) {
            // The fields are written directly, so the single Invalidate below covers all three.
            localPosition_ = p->InverseTransformPoint(wp);
            localRotation_ = Quat::Normalize(glm::inverse(p->rotation()) * wr);
            Vector3 ps = p->lossyScale();
            // Divides out the new parent's scale: world 6 under parent 2 gives local 3. A zero
            // parent axis gives 0 instead of a division by zero.
            localScale_ =
                Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Needed in both modes, since the cached world pose was built from the old parent.
    Invalidate();
    // Notified last, so that handlers see the finished links and pose.
    if (GameObject* g = gameObject()) g->OnParentChanged();
    OnTransformParentChanged();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A bad index is logged and gives nullptr, so callers must check the result.
Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) {
        Log::Warn("child index ", i, " out of range on \"", name(), "\" (", childCount(), " children)");
        return nullptr;
    }
    return children_[i];
}

namespace {
// Depth-first over same-named siblings: "a/b" matches even when only the second "a" has a "b".
// Empty segments ("a//b", a leading or trailing "/") are skipped.
Transform* FindBelow(const Transform* t, std::string_view path, bool activeOnly) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // An empty path, or one made only of slashes, finds nothing.
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    for (Transform* c : t->children()) {
        GameObject* g = c->gameObject();
        if (!g || g->isPendingDestroy() || g->name() != part) continue;
        // Skipping an inactive node skips its whole subtree.
        if (activeOnly && !g->activeInHierarchy()) continue;
        if (rest.empty()) return c;
        if (Transform* found = FindBelow(c, rest, activeOnly)) return found;
    }
    return nullptr;
}
}  // namespace

Transform* Transform::Find(const std::string& path) const { return FindBelow(this, path, false); }
Transform* Transform::FindActive(const std::string& path) const { return FindBelow(this, path, true); }

// A root has no sibling list here and reports 0.
int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}
void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // Clamped after the removal, so the index counts the other siblings only. Moving A to 5 in [A,
    // B, C] leaves [B, C], clamps to 2 and gives [B, C, A].
    i = std::clamp(i, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + i, this);
}
void Transform::SetAsLastSibling() {
    // The size still counts this node, so it is one too high; the clamp in SetSiblingIndex
    // corrects it.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}
void Transform::DetachChildren() {
    // SetParent removes each child from children_, which would invalidate a loop over the list
    // itself.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}
// A node counts as a child of itself; a null p gives false.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}
std::string Transform::path() const {
    std::vector<const Transform*> chain;
    size_t length = 0;
    for (const Transform* t = this; t; t = t->parent_) {
        chain.push_back(t);
        // The name plus one separator, so the string is allocated once.
        length += t->name().size() + 1;
    }
    std::string s;
    s.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The iterator test covers a root with an empty name: its child "B" must still give "/B".
        if (!s.empty() || it != chain.rbegin()) s.push_back('/');
        s.append((*it)->name());
    }
    return s;
}

}  // namespace platform

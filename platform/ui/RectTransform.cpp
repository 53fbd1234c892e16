/*
 * Works out a rectangle from its parent's through anchors, pivot and size delta, and keeps local
 * and anchored position in step lazily. Sync compares the local xy with applied_, the last value
 * written: a difference means the transform was moved directly and is captured, otherwise the
 * anchored position is applied if the parent rect changed. Setters that move the rectangle sync
 * first, change their field, then apply. Parent rects are found recursively, up to a root canvas.
 */
#include "platform/ui/RectTransform.h"

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
// The canvas on the object of a transform at the top of a rect chain, if it is a root canvas.
Canvas* RootCanvasOn(const Transform* t) {
    if (!t || !t->gameObject()) return nullptr;
    Canvas* c = t->gameObject()->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
Rect CanvasRect(const Canvas* c) {
    Vector2 s = c->size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}
}  // namespace

Rect RectTransform::ParentRect() const {
    Transform* p = parent();
    if (!p) return {};
    if (auto* prt = p->asRect()) return prt->rect();
    if (Canvas* c = RootCanvasOn(p)) return CanvasRect(c);
    // With neither a rect nor a root canvas above, the parent counts as empty, so the size is the
    // size delta alone.
    return {};
}

Rect RectTransform::rect() const {
    if (!(parent() && parent()->asRect()))
        if (Canvas* c = RootCanvasOn(this)) return CanvasRect(c);
    return RectIn(ParentRect());
}
Rect RectTransform::RectIn(const Rect& pr) const {
    // In a parent 800 wide, anchors 0 and 1 with a size delta of -20 give 780; pivot 0.5 then puts
    // the left edge at -390.
    Vector2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    // The pivot picks the point between the anchors: anchors 0 and 0.5 with pivot 0.5 give 0.25,
    // which is x = -200 in a centred parent 800 wide.
    Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * a;
}

void RectTransform::Capture(const Rect& pr) {
    Vector2 lp(localPosition());
    anchoredPosition_ = lp - AnchorReference(pr);
    applied_ = lp;
    appliedValid_ = false;  // the anchored position rounds: the next apply may move it by a hair
}

void RectTransform::Apply(const Rect& pr) {
    Vector3 lp = localPosition();
    Vector2 target = AnchorReference(pr) + anchoredPosition_;
    if (target != Vector2(lp)) setLocalPosition(Vector3(target, lp.z));
    applied_ = target;
    appliedIn_ = pr;
    appliedValid_ = true;
}

void RectTransform::Sync() {
    if (!(parent() && parent()->asRect()) && RootCanvasOn(this)) return;  // placed by its canvas
    SyncIn(ParentRect());
}
void RectTransform::SyncIn(const Rect& pr) {
    // This test comes first because Apply would overwrite a position that was set directly.
    if (Vector2(localPosition()) != applied_) Capture(pr);
    // Compared bit for bit: a zero of the other sign could round the position differently.
    else if (!appliedValid_ || std::memcmp(&appliedIn_, &pr, sizeof pr) != 0) Apply(pr);
}
Rect RectTransform::SyncAndRectIn(const Rect& pr) {
    SyncIn(pr);
    return RectIn(pr);
}
const std::array<Vector2, 4>& RectTransform::CornersOf(const Rect& r) const {
    const uint64_t v = worldVersion();
    // The returned reference is to this single cached entry, so a later call with another rect or
    // pose overwrites it.
    if (corners_.version == v && std::memcmp(&corners_.rect, &r, sizeof r) == 0) return corners_.at;
    const Matrix4x4& m = localToWorldMatrix();
    // Only x and y of m * (x, y, 0, 1), summed in the same order as the full product.
    const Vector2 c0(m[0]), c1(m[1]), c2(m[2]), c3(m[3]);
    auto P = [&](float x, float y) { return (c0 * x + c1 * y) + (c2 * 0.0f + c3); };
    corners_.at = {P(r.xMin(), r.yMin()), P(r.xMax(), r.yMin()), P(r.xMax(), r.yMax()), P(r.xMin(), r.yMax())};
    corners_.version = v;
    corners_.rect = r;
    return corners_.at;
}

void RectTransform::OnTransformParentChanged() {
    // A kept local position (re-parenting without keeping the world pose, copies) keeps the anchored
    // position; a changed one (world pose kept) becomes the new anchored position.
    Rect pr = ParentRect();
    if (Vector2(localPosition()) != applied_) Capture(pr);
    else Apply(pr);
}

void RectTransform::setAnchorMin(Vector2 v) {
    // A pending direct move must be captured under the old anchors, or the Apply below would
    // discard it. The anchored position is then kept, so the rectangle itself may move.
    Sync();
    anchorMin_ = v;
    Apply(ParentRect());
}
void RectTransform::setAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Apply(ParentRect());
}
void RectTransform::setPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    Apply(ParentRect());
}
void RectTransform::setSizeDelta(Vector2 v) {
    Sync();
    // No Apply is needed: the size plays no part in the anchor reference, and rect() reads the
    // delta afresh.
    sizeDelta_ = v;
}
Vector2 RectTransform::anchoredPosition() const {
    // Even this read can write: it may capture a direct move or reposition the transform after a
    // parent resize.
    const_cast<RectTransform*>(this)->Sync();
    return anchoredPosition_;
}
void RectTransform::setAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    Apply(ParentRect());
}
Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition(), localPosition().z); }
void RectTransform::setAnchoredPosition3D(const Vector3& v) {
    Vector3 lp = localPosition();
    if (lp.z != v.z) setLocalPosition(Vector3(lp.x, lp.y, v.z));
    setAnchoredPosition(Vector2(v));
}
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    // The upper-right corner stays put: with size 100, pivot 0.5 and position 0, moving the offset
    // from -50 to -30 gives size 80 at 10, still ending at 50.
    sizeDelta_ -= d;
    setAnchoredPosition(anchoredPosition_ + d * (Vector2(1) - pivot_));
}
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    setAnchoredPosition(anchoredPosition_ + d * pivot_);
}
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 ps = ParentRect().size();
    // Solves RectIn for the delta: a width of 300 in a parent 800 wide with anchors 0 and 1 stores
    // -500.
    sizeDelta_[i] = size - ps[i] * (anchorMax_[i] - anchorMin_[i]);
}
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    bool end = edge == Edge::Right || edge == Edge::Top;
    anchorMin_[i] = anchorMax_[i] = end ? 1.0f : 0.0f;
    sizeDelta_[i] = size;
    // Both anchors now share one edge, so this is the pivot's distance from it: right edge, inset
    // 10, size 100 and pivot 0.5 give -60.
    anchoredPosition_[i] = end ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    Apply(ParentRect());
}
void RectTransform::Set(Vector2 aMin, Vector2 aMax, Vector2 pv, Vector2 pos, Vector2 sd) {
    Sync();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pv;
    sizeDelta_ = sd;
    anchoredPosition_ = pos;
    Apply(ParentRect());
}
void RectTransform::Stretch() { Set({0, 0}, {1, 1}, pivot_, {0, 0}, {0, 0}); }

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t; t = t->parent())
        if (t->gameObject())
            if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}
Vector2 RectTransform::parentSize() const { return ParentRect().size(); }

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // Bring the chain from the canvas down to here up to date first.
    RectTransform* chain[64];
    int n = 0;
    for (Transform* t = const_cast<RectTransform*>(this); t && n < 64; t = t->parent()) {
        auto* rt = t->asRect();
        if (!rt) {
            if (Canvas* c = RootCanvasOn(t)) c->RefreshPose();
            break;
        }
        chain[n++] = rt;
        // A rect that carries the root canvas ends the chain; its own Sync returns early, so the
        // canvas pose stands.
        if (!(rt->parent() && rt->parent()->asRect()))
            if (Canvas* c = RootCanvasOn(rt)) {
                c->RefreshPose();
                break;
            }
    }
    // The world matrix below builds on every local position in the chain, so one stale ancestor
    // would shift all four corners.
    for (int i = n - 1; i >= 0; --i) chain[i]->Sync();
    Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    out[0] = Vector3(m * Vector4(r.xMin(), r.yMin(), 0, 1));
    out[1] = Vector3(m * Vector4(r.xMin(), r.yMax(), 0, 1));
    out[2] = Vector3(m * Vector4(r.xMax(), r.yMax(), 0, 1));
    out[3] = Vector3(m * Vector4(r.xMax(), r.yMin(), 0, 1));
}
std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    Vector3 w[4];
    GetWorldCorners(w);
    return {Vector2(w[0]), Vector2(w[3]), Vector2(w[2]), Vector2(w[1])};
}
Rect RectTransform::ScreenRect() const {
    auto c = ScreenCorners();
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}
Vector2 RectTransform::ScreenCenter() const {
    auto c = ScreenCorners();
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}
bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    auto c = ScreenCorners();
    // Inside a convex quad: the same side of all four edges.
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cr = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cr > 0) ++pos;
        else if (cr < 0) ++neg;
    }
    // Mirroring flips all four signs together, so all negative counts as inside too. A point on an
    // edge adds to neither count, and a quad collapsed to a point contains nothing.
    return !(pos && neg) && (pos || neg);
}

}  // namespace platform

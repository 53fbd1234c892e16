/*
 * Turns the points of lines and trails into DrawLine records. A line's points are set by its
 * callers, while a trail samples its transform in BeforeFrame and drops samples by age. Both Emit
 * methods skip anything under two points, multiply in the width multiplier and material colour,
 * and then add the record to the frame's list and its index to the current camera's items.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/FrameBuilder.h"

namespace platform {

namespace {
// The box grows by half the width on every axis: points (0, 0, 0) and (4, 0, 0) with half width
// 0.5 span (-0.5, -0.5, -0.5) to (4.5, 0.5, 0.5). Without points it is an empty box at the
// fallback.
Bounds PointsBounds(const std::vector<Vector3>& pts, float halfWidth, Vector3 fallback) {
    if (pts.empty()) return Bounds(fallback, Vector3(0));
    Vector3 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo - Vector3(halfWidth), hi + Vector3(halfWidth));
    return b;
}
}  // namespace

void LineRenderer::setPositionCount(int n) { positions_.resize(std::max(n, 0), Vector3(0)); }
void LineRenderer::SetPosition(int i, const Vector3& p) {
    if (i < 0 || i >= positionCount()) {
        Log::Warn("line position ", i, " is out of range (", positionCount(), " points)");
        return;
    }
    positions_[i] = p;
}
Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) {
        Log::Warn("line position ", i, " is out of range (", positionCount(), " points)");
        return Vector3(0);
    }
    return positions_[i];
}
std::vector<Vector3> LineRenderer::WorldPoints() const {
    // With no transform, local points are returned unchanged.
    if (useWorldSpace || !transform()) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (auto& p : positions_) out.push_back(Vector3(m * Vector4(p, 1)));
    return out;
}
Bounds LineRenderer::bounds() const {
    return PointsBounds(WorldPoints(), std::max(startWidth, endWidth) * widthMultiplier * 0.5f,
                        transform() ? transform()->position() : Vector3(0));
}
void LineRenderer::Emit(FrameBuilder& fb, int camera) {
    if (positions_.size() < 2) return;
    DrawLine d;
    d.camera = camera;
    d.points = WorldPoints();
    d.startWidth = startWidth * widthMultiplier;
    d.endWidth = endWidth * widthMultiplier;
    Color m = materialColor();
    d.startColor = startColor * m;
    d.endColor = endColor * m;
    d.loop = loop;
    d.sortingOrder = sortingOrder;
    d.source = this;
    // The index is the list's size before the push below, which is where the new line will land;
    // swapping the two statements would point one past it.
    fb.lines.push_back({sortingOrder, static_cast<uint32_t>(fb.list.lines.size())});
    fb.list.lines.push_back(std::move(d));
}

void TrailRenderer::BeforeFrame() { Record(Time::time()); }
void TrailRenderer::Clear() { points_->clear(); }
Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return Vector3(0);
    return (*points_)[i].p;
}
void TrailRenderer::Record(double now) {
    auto& pts = *points_;
    // Expiry comes before the emitting check, so a trail that stopped emitting still shrinks away.
    std::erase_if(pts, [&](const Point& p) { return now - p.t > time; });
    if (!emitting || !transform()) return;
    Vector3 pos = transform()->position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up until it reaches minVertexDistance. An object at rest loses its points with age, and once
    // none are left a fresh one is recorded at its position.
    if (pts.empty() || glm::length(pos - pts.back().p) >= minVertexDistance) pts.push_back({pos, now});
}
Bounds TrailRenderer::bounds() const {
    std::vector<Vector3> pts;
    for (auto& p : *points_) pts.push_back(p.p);
    return PointsBounds(pts, std::max(startWidth, endWidth) * widthMultiplier * 0.5f,
                        transform() ? transform()->position() : Vector3(0));
}
void TrailRenderer::Emit(FrameBuilder& fb, int camera) {
    if (points_->size() < 2) return;
    DrawLine d;
    d.camera = camera;
    // Newest point first: the start width and colour sit at the object.
    for (auto it = points_->rbegin(); it != points_->rend(); ++it) d.points.push_back(it->p);
    d.startWidth = startWidth * widthMultiplier;
    d.endWidth = endWidth * widthMultiplier;
    Color m = materialColor();
    d.startColor = startColor * m;
    d.endColor = endColor * m;
    d.sortingOrder = sortingOrder;
    d.source = this;
    fb.lines.push_back({sortingOrder, static_cast<uint32_t>(fb.list.lines.size())});
    fb.list.lines.push_back(std::move(d));
}

}  // namespace platform

#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace platform {

// A polyline through its positions (world space, or the transform's space with useWorldSpace off).
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1, endWidth = 1, widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n);                   // new points are (0, 0, 0); negative counts are 0
    void SetPosition(int index, const Vector3& p);  // out of range: logged, nothing happens
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& ps) { positions_ = ps; }
    const std::vector<Vector3>& positions() const { return positions_; }
    void setWidth(float w) { startWidth = endWidth = w; }
    void setColor(const Color& c) { startColor = endColor = c; }

    Bounds bounds() const override;
    void Emit(FrameBuilder& fb, int camera) override;
    std::vector<Vector3> WorldPoints() const;

private:
    std::vector<Vector3> positions_;
};

// Leaves a fading line behind its moving transform: points older than `time` seconds drop off.
class TrailRenderer : public Renderer {
public:
    float time = 5;
    float startWidth = 1, endWidth = 0, widthMultiplier = 1;
    Color startColor = Color::white(), endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;

    void Clear();
    int positionCount() const { return static_cast<int>(points_->size()); }
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void Emit(FrameBuilder& fb, int camera) override;
    // Records the transform's position (once per frame, from the render pass).
    void Record(double now);
    void BeforeFrame() override;

private:
    struct Point {
        Vector3 p;
        double t;
    };
    NoCopy<std::vector<Point>> points_;
};

}  // namespace platform

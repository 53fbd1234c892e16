#pragma once
#include <array>

#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace platform {

class Canvas;

// A UI transform: a rectangle placed in its parent's rectangle by anchors, pivot, anchored position and
// size delta. Create with GameObject::CreateWith<RectTransform>(name, parent).
//
// Under a screen-overlay canvas, world space is logical screen pixels: the canvas root sits at the screen
// centre with the canvas scale factor as its scale, so world corners are screen points.
// The local position is kept in step with the anchored position: setting the local position directly (to
// move a panel off-screen, say) moves the anchored position with it; a change of the parent's size moves
// the local position so that the anchored position stays.
class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& o) = default;
    RectTransform* asRect() const override { return const_cast<RectTransform*>(this); }

    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(const Vector3& v);
    Vector2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;  // upper-right corner relative to the upper-right anchor
    void setOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors, pivot, position and size in one go (common builder shortcut).
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
    void Stretch();  // fill the parent: anchors 0..1, zero offsets

    // Corners in world space (screen pixels under an overlay canvas): bottom-left, top-left, top-right,
    // bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    std::array<Vector2, 4> ScreenCorners() const;  // bottom-left, bottom-right, top-right, top-left
    Rect ScreenRect() const;                       // the box around the screen corners
    Vector2 ScreenCenter() const;
    bool ContainsScreenPoint(Vector2 p) const;

    // The root canvas above (or on) this transform, nullptr if none.
    Canvas* rootCanvas() const;
    // Parent rectangle size (the canvas size for a canvas's direct child).
    Vector2 parentSize() const;

    // Engine side: brings the local position in line with the anchored position (see above); the In
    // forms take the parent rectangle from a caller that walks the tree top-down.
    void Sync();
    void SyncIn(const Rect& parentRect);
    Rect RectIn(const Rect& parentRect) const;
    // SyncIn, then RectIn: the UI walk lays out and measures every rect of a frame in one call.
    Rect SyncAndRectIn(const Rect& parentRect);
    // x and y of the world matrix times the corners of `r` (bottom-left, bottom-right, top-right,
    // top-left), kept while the world pose and `r` stand still: most of a menu rests frame after frame.
    const std::array<Vector2, 4>& CornersOf(const Rect& r) const;

protected:
    void OnTransformParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void Capture(const Rect& parent);  // take a directly set local position as the new anchored position
    void Apply(const Rect& parent);

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{0, 0};
    Vector2 applied_{0, 0};  // the local xy last written from the anchored position
    // The parent rect applied_ was worked out in, while anchors, pivot and anchored position stand as
    // then (each setter of them applies again; a capture clears it): laid out in the same rect and not
    // moved since, the rect is where it belongs, and the walk need not work it out again.
    Rect appliedIn_{};
    bool appliedValid_ = false;
    struct Corners {  // a copy starts empty: its pose is its own
        uint64_t version = 0;
        Rect rect;
        std::array<Vector2, 4> at;
        Corners() = default;
        Corners(const Corners&) {}
        Corners& operator=(const Corners&) { return *this; }
    };
    mutable Corners corners_;
};

}  // namespace platform

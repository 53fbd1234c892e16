#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics3d/Bounds.h"

namespace platform {

class Collider2D;
class Collider;
class GameObject;

// Pointer callbacks over colliders (OnMouseDown/Up/UpAsButton/Drag/Enter/Exit), for the one primary
// pointer. The camera owner calls Update once per frame with the pointer's world point (2D) or ray (3D)
// and the button state; the topmost 2D collider wins, else the nearest 3D ray hit. Only colliders on
// layers in `layerMask` (the camera's culling mask) count, never "Ignore Raycast"; 3D hits lie within
// `maxDistance` along the ray. Delivered to the enabled behaviours of the collider's object.
class PointerColliderDispatch {
public:
    static void Update(bool hasPointer, const Vector2& worldPoint, const Ray& ray, bool down, bool held, bool up,
                       bool use2D = true, bool use3D = true, int layerMask = ~0, float maxDistance = Mathf::Infinity);
    static GameObject* hovered();
    static void Reset();
};

}  // namespace platform

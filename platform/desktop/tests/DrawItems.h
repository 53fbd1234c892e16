#pragma once
// Draw items the renderer's tests build their lists from, on a 720x1280 screen.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawList.h"

namespace drawitems {

using namespace platform;

inline constexpr int W = 720, H = 1280;

// A perspective camera at (0, 0, 10) looking at the origin.
inline DrawCamera Perspective(Color clear = {0, 0, 0, 1}) {
    DrawCamera c;
    c.view = glm::lookAt(Vector3{0, 0, 10}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    c.projection = glm::perspective(glm::radians(60.0f), float(W) / H, 0.3f, 100.0f);
    c.orthographic = false;
    c.clearColor = clear;
    c.position = {0, 0, 10};
    return c;
}

// A UI image from `min` to `max` (logical pixels, y up).
inline DrawQuad Box(Vector2 min, Vector2 max, Color c) {
    DrawQuad q;
    q.corners[0] = min;
    q.corners[1] = {max.x, min.y};
    q.corners[2] = max;
    q.corners[3] = {min.x, max.y};
    q.color = c;
    return q;
}

// A world sprite `size` units square centred at `at`.
inline DrawSprite Square(Vector3 at, float size, Color c) {
    DrawSprite s;
    s.world = glm::translate(Matrix4x4(1.0f), at);
    s.size = {size, size};
    s.color = c;
    return s;
}

}  // namespace drawitems

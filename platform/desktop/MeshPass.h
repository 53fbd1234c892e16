#pragma once
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

// The pieces of the 3D pass (MeshPass.cpp: FrameRenderer's meshes, faces and their depth) that need
// nothing of the renderer.
namespace platform::desktop {

bool MakePolygonPlane(const SDL_FPoint* p, const float* z, int n, float& a, float& b);

// The depth plane through the polygon's widest corner triple (all corners lie on one plane).
inline bool MakePlane(const SDL_FPoint* p, const float* z, int n, float& a, float& b) {
    if (n == 3) [[likely]] {
        // Differences first: small and exact enough in floats for a face's few pixels.
        const float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y, z1 = z[1] - z[0];
        const float x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y, z2 = z[2] - z[0];
        const float det = x1 * y2 - x2 * y1;
        if (!(std::fabs(det) > 1e-9f)) return false;
        const float inv = 1.0f / det;
        a = (z1 * y2 - z2 * y1) * inv;
        b = (x1 * z2 - x2 * z1) * inv;
        return std::isfinite(a) && std::isfinite(b);
    }
    return MakePolygonPlane(p, z, n, a, b);
}

// Sorts a pass's face keys (an order-preserving depth in the high word, the face's index in the low)
// into ascending order: far to near, ties by submission.
void SortFarToNear(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch);

}  // namespace platform::desktop

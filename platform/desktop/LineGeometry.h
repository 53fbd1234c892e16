#pragma once
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace platform::desktop {

// The runs of a polyline on the near side of a plane (where `distance` is at least 0), each of two
// points or more: its points, a segment that crosses the plane cut where it crosses, and each
// point's place along the line (point i at i, a cut at the fraction between its two points).
void RunsInFront(const std::vector<Vector3>& points, const std::function<float(const Vector3&)>& distance,
                 const std::function<void(const std::vector<Vector3>&, const std::vector<float>&)>& run);

// A wide strip through points on the screen: each point's offset to one edge of the strip (the other
// edge is the point minus it), along the averaged normal of its segments and `half[i]` from the
// centre line across them: a mitred joint, the mitre at most twice the half width.
std::vector<SDL_FPoint> StripOffsets(const std::vector<SDL_FPoint>& pts, const std::vector<float>& half);

}  // namespace platform::desktop

/*
 * Names how strongly a spline joint ties its two handles together.
 */
#pragma once

namespace pen_levels {
enum class BezierControlPointMode : int { Free = 0, Aligned = 1, Mirrored = 2 };
}

/*
 * Chooses whether a walker stops, starts over or turns back at the spline's end.
 */
#pragma once

namespace pen_levels {
enum class SplineWalkerMode : int { Once = 0, Loop = 1, PingPong = 2 };
}

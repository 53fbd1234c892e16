#pragma once
// Geometry and curves shared by the screen-transition kits of the games: where an element waits just
// outside its parent, the overshoot point of a slide-in, and the grow-past-and-settle scale beat.
#include "platform/core/Math.h"

namespace platform::ScreenEffect {

enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// The anchored position (relative to the parent's centre, pivot at the element's centre) at which an
// element of size `own` sits just outside a parent of size `parent` on `side`. The coordinate along
// that side is taken from `keep`.
Vector2 OffScreenPoint(Side side, Vector2 parent, Vector2 own, Vector2 keep);

// The point past `target`, seen from an element entering from `side`, by `offset`.
Vector2 Overshoot(Side side, Vector2 target, float offset);

// One frame of a scale beat on x and y: towards finalSize + offset until that peak is reached
// (reachedPeak becomes true), then back towards finalSize, at most `maxStep` per call. Returns true
// in the call that lands back on finalSize (reachedPeak stays true; the caller decides what follows).
bool Dilate(Vector2& scale, Vector2 finalSize, float offset, float maxStep, bool& reachedPeak);

// One frame of a fade: `alpha` towards `target` by at most `maxStep`. True once it is there.
bool FadeStep(float& alpha, float target, float maxStep);

// One frame of a two-phase slide: towards `peak` by at most `fastStep` until it is reached
// (peakReached becomes true; that call returns false), then towards `rest` by at most `slowStep`.
// True in the call that lands on `rest`.
bool SlideStep(Vector2& position, Vector2 peak, Vector2 rest, float fastStep, float slowStep, bool& peakReached);

}  // namespace platform::ScreenEffect

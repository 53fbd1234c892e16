/*
 * Stateless helpers for screen transitions: two give the points where a slide starts and
 * overshoots, the others advance a value by one frame. The caller owns the value and the phase
 * flag, and must clear that flag before replaying a beat or slide.
 */
#include "platform/ui/ScreenEffectMath.h"

namespace platform::ScreenEffect {

Vector2 OffScreenPoint(Side side, Vector2 parent, Vector2 own, Vector2 keep) {
    switch (side) {
        // A parent 1080 high and an element 200 high give y = 640, so the element's lower edge
        // touches the parent's top at 540.
        case Side::Top: return {keep.x, parent.y * 0.5f + own.y * 0.5f};
        case Side::Bottom: return {keep.x, -parent.y * 0.5f - own.y * 0.5f};
        case Side::Left: return {-parent.x * 0.5f - own.x * 0.5f, keep.y};
        case Side::Right: return {parent.x * 0.5f + own.x * 0.5f, keep.y};
    }
    return keep;
}

Vector2 Overshoot(Side side, Vector2 target, float offset) {
    switch (side) {
        // An element from the top travels downwards, so past the target means a smaller y.
        case Side::Top: return {target.x, target.y - offset};
        case Side::Bottom: return {target.x, target.y + offset};
        case Side::Left: return {target.x + offset, target.y};
        case Side::Right: return {target.x - offset, target.y};
    }
    return target;
}

bool Dilate(Vector2& scale, Vector2 finalSize, float offset, float maxStep, bool& reachedPeak) {
    if (!reachedPeak) {
        const Vector2 peak = finalSize + Vector2(offset, offset);
        scale = Vec::MoveTowards(scale, peak, maxStep);
        if (scale.x == peak.x) reachedPeak = true;
        // Reaching the peak never finishes the beat, even with a zero offset; settling takes at
        // least one more call.
        return false;
    }
    scale = Vec::MoveTowards(scale, finalSize, maxStep);
    return scale.x == finalSize.x;
}

bool FadeStep(float& alpha, float target, float maxStep) {
    alpha = Mathf::MoveTowards(alpha, target, maxStep);
    return alpha == target;
}

bool SlideStep(Vector2& position, Vector2 peak, Vector2 rest, float fastStep, float slowStep, bool& peakReached) {
    if (!peakReached) {
        position = Vec::MoveTowards(position, peak, fastStep);
        if (position == peak) peakReached = true;
        return false;
    }
    position = Vec::MoveTowards(position, rest, slowStep);
    return position == rest;
}

}  // namespace platform::ScreenEffect

/*
 * Polynomial easing curves without state, each running from 0 at t = 0 to 1 at t = 1. The In forms
 * raise t to a power, the Out forms mirror that, and the InOut forms join two scaled halves at t =
 * 0.5.
 */
#include "games/path-runner/EasyType.h"

namespace path_runner {

float EasyType::Liner(float t) { return t; }
float EasyType::EaseInQuad(float t) { return t * t; }
float EasyType::EaseOutQuad(float t) { return t * (2 - t); }
float EasyType::EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
float EasyType::EaseInCubic(float t) { return t * t * t; }
float EasyType::EaseOutCubic(float t) {
    float u = t - 1;
    return u * u * u + 1;
}
float EasyType::EaseInOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }
float EasyType::EaseInQuart(float t) { return t * t * t * t; }
float EasyType::EaseOutQuart(float t) {
    float u = t - 1;
    return 1 - u * u * u * u;
}
// The factor 8 makes both halves meet at 0.5: 8 * 0.5^4 = 0.5.
float EasyType::EaseInOutQuart(float t) {
    float u = t - 1;
    return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
}
float EasyType::EaseInQuint(float t) { return t * t * t * t * t; }
float EasyType::EaseOutQuint(float t) {
    float u = t - 1;
    return 1 + u * u * u * u * u;
}
// An odd power keeps the minus sign of u, so the term is added here where the quartic subtracts
// it.
float EasyType::EaseInOutQuint(float t) {
    float u = t - 1;
    return t < 0.5f ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u;
}

}  // namespace path_runner

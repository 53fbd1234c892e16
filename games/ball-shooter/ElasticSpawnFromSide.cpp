/*
 * Slides an element in two phases: a decelerating pull toward a point, then an accelerating move
 * to finalPosition. Initialize() must run before effect(), because it finds the rect and measures
 * the distance that scales the pull.
 */
#include "games/ball-shooter/ElasticSpawnFromSide.h"

namespace ball_shooter {

using namespace platform;

namespace {
float DistanceTo(RectTransform* r, Vector3 point) {
    Vector2 a = r->anchoredPosition();
    return Vec::Distance(Vector3(a.x, a.y, 0), point);
}
}  // namespace

void ElasticSpawnFromSide::Initialize() {
    rect = getRect();
    if (!rect) return;
    rect->setAnchoredPosition(Vector2(startPoint.x, startPoint.y));
    // Measured after the jump to startPoint, so the power ratio begins at 1.
    distanceToCover = DistanceTo(rect, pointToReachWhenResistanceEqualPower);
}

Routine ElasticSpawnFromSide::effect() {
    if (!rect) co_return;
    auto power = [this] {
        return distanceToCover > 0
                   ? elasticPower * DistanceTo(rect, pointToReachWhenResistanceEqualPower) / distanceToCover
                   : 0.0f;
    };
    float p = power();
    // The pull ends with about a fifth of the distance left: with elasticPower 100 it runs until p
    // rounds to 20 or less.
    while (Mathf::Round(p) > elasticPower / 100 * 20) {
        p = power();
        Vector3 target = pointToReachWhenResistanceEqualPower;
        rect->setAnchoredPosition(
            Vec::MoveTowards(rect->anchoredPosition(), Vector2(target.x, target.y), p * Time::deltaTime() * 25));
        co_await WaitForEndOfFrame{};
    }
    p = 0;
    while (true) {
        // The step itself grows each frame, so this phase starts slowly and speeds up.
        p += returningPower * Time::deltaTime();
        // p is a step per frame here, not per second.
        Vector2 next = Vec::MoveTowards(rect->anchoredPosition(), finalPosition, p);
        rect->setAnchoredPosition(next);
        if (next == finalPosition) break;
        co_await WaitForEndOfFrame{};
    }
    co_await NextFrame{};
}

}  // namespace ball_shooter

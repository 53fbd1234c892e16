/*
 * Grows and shrinks the arrow to follow the current drag. Update calls Show or Hide from the
 * drag's length and direction, and each starts the scaling routine only when isShowing flips. When
 * no drag is active, the arrow collapses at once, without animation.
 */
#include "games/ball-shooter/Arrow.h"

#include "games/ball-shooter/DragHandler.h"

namespace ball_shooter {

using namespace platform;

void Arrow::Awake() {
    instance = this;
    Vector3 s = transform()->localScale();
    // The full size must be saved before the scale is zeroed, or Show would have nothing to grow
    // to.
    maxScale = Vector2(s.x, s.y);
    transform()->setLocalScale(Vector3(0, 0, s.z));
}

void Arrow::Update() {
    DragHandler* drag = DragHandler::instance;
    if (drag && drag->isDragging) {
        if (drag->DistanceBetweenStartTouchPointAndCurrentTouchPoint() > dragSensibility && drag->isDraggingDown())
            Show();
        else Hide();
    } else {
        isShowing = false;
        // A ScaleTo still running would otherwise resume and undo the collapse.
        StopAllRoutines();
        Vector3 s = transform()->localScale();
        transform()->setLocalScale(Vector3(0, 0, s.z));
    }
}

void Arrow::Show() {
    // Update calls this every frame of a downward drag; without the guard the routine would
    // restart each time.
    if (isShowing) return;
    StopAllRoutines();
    isShowing = true;
    StartRoutine(ScaleTo(maxScale));
}

void Arrow::Hide() {
    if (!isShowing) return;
    isShowing = false;
    StopAllRoutines();
    StartRoutine(ScaleTo(Vector2(0, 0)));
}

Routine Arrow::ScaleTo(Vector2 target) {
    while (true) {
        Vector3 s = transform()->localScale();
        Vector2 now(s.x, s.y);
        if (now == target) break;
        // At 2.5 units per second and 60 frames per second a step is about 0.042, so growing from
        // zero to (1, 1), a distance of 1.41, takes about 34 frames.
        Vector2 next = Vec::MoveTowards(now, target, showVelocity * Time::deltaTime());
        transform()->setLocalScale(Vector3(next.x, next.y, s.z));
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace ball_shooter

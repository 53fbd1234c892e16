/*
 * Shows a marker where a downward drag was first recognised and scales it in and out. Update
 * follows the drag: ending it hides the marker at once, while turning back or coming too close
 * shrinks it gradually. Each new scaling stops the previous one, so two routines never pull the
 * scale in different directions.
 */
#include "games/ball-shooter/TouchPoint.h"

#include "games/ball-shooter/DragHandler.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace ball_shooter {

using namespace platform;

void TouchPoint::Awake() {
    instance = this;
    Vector3 s = transform()->localScale();
    originalScale = Vector2(s.x, s.y);
    originalPosition = transform()->position();
    // Hidden by zero scale instead of deactivation, so Update keeps running and can show it again.
    transform()->setLocalScale(Vector3(0, 0, s.z));
    canSetNewTouchPoint = true;
}

void TouchPoint::Update() {
    DragHandler* drag = DragHandler::instance;
    if (!drag || !drag->isDragging) {
        isShowing = false;
        // The end of a drag is what allows the next one to choose a new place.
        canSetNewTouchPoint = true;
        StopAllRoutines();
        Vector3 s = transform()->localScale();
        transform()->setLocalScale(Vector3(0, 0, s.z));
        return;
    }
    if (drag->DistanceBetweenStartTouchPointAndCurrentTouchPoint() > dragSensibility && drag->isDraggingDown()) {
        // Acts on the change alone; calling Show each frame would restart the scaling each time.
        if (!isShowing) Show();
    } else if (isShowing) {
        Hide();
    }
}

void TouchPoint::Show() {
    StopAllRoutines();
    isShowing = true;
    // Placed once per drag, so a marker hidden and shown again within the same drag returns to its
    // first spot.
    if (canSetNewTouchPoint) {
        if (Camera* cam = Camera::main()) {
            Vector3 w = cam->ScreenToWorldPoint(Input::mousePosition());
            transform()->setPosition(Vector3(w.x, w.y, originalPosition.z));
        }
        canSetNewTouchPoint = false;
    }
    StartRoutine(ScaleTo(originalScale));
}

void TouchPoint::Hide() {
    isShowing = false;
    StopAllRoutines();
    StartRoutine(ScaleTo(Vector2(0, 0)));
}

Routine TouchPoint::ScaleTo(Vector2 target) {
    while (true) {
        Vector3 s = transform()->localScale();
        if (Vector2(s.x, s.y) == target) break;
        // The limit applies to the length of the change. From (0, 0) to (1, 1) is about 1.41, so
        // at speed 10 and 0.02 seconds a frame it takes 8 steps, the last landing exactly on the
        // target.
        Vector2 n = Vec::MoveTowards(Vector2(s.x, s.y), target, spawnVelocity * Time::deltaTime());
        transform()->setLocalScale(Vector3(n.x, n.y, s.z));
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace ball_shooter

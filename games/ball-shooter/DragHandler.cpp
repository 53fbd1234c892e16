/*
 * Turns the mouse or a single touch into a drag that the pointer and help line poll each frame. It
 * tracks a drag only in the game state with no balls in the container. A press sets the points,
 * each later frame moves the current point into the last-frame one, and a release clears them.
 */
#include "games/ball-shooter/DragHandler.h"

#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/BallsContainer.h"
#include "platform/input/Input.h"

namespace ball_shooter {

using namespace platform;

void DragHandler::Awake() {
    instance = this;
    Input::setMultiTouchEnabled(false);
}

void DragHandler::Update() {
    if (!BGameManager::instance || BGameManager::instance->gameState != BGameManager::GameState::game) return;
    // Balls still in the container cancel the drag; the return leaves the points at their old
    // values.
    if (BallsContainer::instance && BallsContainer::instance->childCount() > 0) {
        isDragging = false;
        return;
    }
    Vector3 m = Input::mousePosition();
    Vector2 pos(m.x, m.y);
    if (Input::GetMouseButtonDown(0)) {
        isDragging = true;
        // Equal points make a new drag begin with zero length and zero x movement.
        startTouchPoint = currentTouchPoint = lastFrameTouchPoint = pos;
    }
    if (Input::GetMouseButtonUp(0)) {
        isDragging = false;
        startTouchPoint = Vector2(0, 0);
    }
    if (isDragging) {
        lastFrameTouchPoint = currentTouchPoint;
        currentTouchPoint = pos;
    } else {
        currentTouchPoint = lastFrameTouchPoint = Vector2(0, 0);
    }
}

float DragHandler::DistanceBetweenStartTouchPointAndCurrentTouchPoint() const {
    return Vec::Distance(startTouchPoint, currentTouchPoint);
}
float DragHandler::DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis() const {
    // Positive when the pointer moves left: from x 300 to 290 gives 10.
    return lastFrameTouchPoint.x - currentTouchPoint.x;
}
bool DragHandler::isDraggingDown() const { return startTouchPoint.y > currentTouchPoint.y; }

}  // namespace ball_shooter

#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The aiming drag in screen pixels; updated before the pointer and arrow read it.
class DragHandler : public platform::Behaviour {
public:
    static inline platform::Ref<DragHandler> instance;
    bool isDragging = false;
    platform::Vector2 startTouchPoint{0, 0}, currentTouchPoint{0, 0}, lastFrameTouchPoint{0, 0};

    int executionOrder() const override { return -20; }
    void Awake() override;
    void Update() override;

    float DistanceBetweenStartTouchPointAndCurrentTouchPoint() const;
    float DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis() const;
    bool isDraggingDown() const;
};

}  // namespace ball_shooter

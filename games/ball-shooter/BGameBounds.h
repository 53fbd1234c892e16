#pragma once
#include "platform/Engine.h"
#include "platform/physics3d/Bounds.h"

namespace ball_shooter {

// The four walls of the field and the inner geometry they enclose (computed on every call).
class BGameBounds : public platform::Behaviour {
public:
    static inline platform::Ref<BGameBounds> instance;
    platform::Ref<platform::GameObject> bottomBound, uppderBound, rightBound, leftBound;

    int executionOrder() const override { return -100; }  // the generator reads the walls when it wakes
    void Awake() override;

    platform::Bounds leftBoundSize() const;
    platform::Bounds upperBoundSize() const;
    platform::Bounds rightBoundSize() const;
    platform::Vector2 topLeftCorner() const;
    float GetWidth() const;
};

}  // namespace ball_shooter

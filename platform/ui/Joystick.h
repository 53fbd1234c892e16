#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// An on-screen stick. The finger that presses its rect owns it until that finger lifts; other fingers
// stay free for the rest of the screen. The offset of the owning finger from the rect's centre, over
// the rect's half width and clamped to the unit circle, is published under two axis names that any
// code reads with Joystick::GetAxis; both read 0 while no finger holds a stick.
class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    Ref<RectTransform> handle;  // optional knob, moved with the finger
    float handleRange = 1;      // how far the knob travels, in half widths of the stick

    // The value of an axis published by a stick; 0 for a name no stick publishes or while released.
    static float GetAxis(const std::string& name);
    // Forgets every published value (tests).
    static void ResetAxes();

    Vector2 value() const { return value_; }
    int pointerId() const { return pointer_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

private:
    void Follow(Vector2 screen);
    void Release();
    void Publish();
    Vector2 value_{0, 0};
    int pointer_ = -1;
};

}  // namespace platform

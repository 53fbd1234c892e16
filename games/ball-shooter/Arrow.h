#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The aiming arrow; showing it is what arms the shot.
class Arrow : public platform::Behaviour {
public:
    static inline platform::Ref<Arrow> instance;
    platform::Vector2 maxScale{1, 1};
    bool isShowing = false;
    float showVelocity = 2.5f;
    float dragSensibility = 0.1f;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();

private:
    platform::Routine ScaleTo(platform::Vector2 target);
};

}  // namespace ball_shooter

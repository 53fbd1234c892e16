#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class RowObject;

// Throws every ball that enters it in one of five directions; removed at the next move-down.
class BounceBonus : public platform::Behaviour {
public:
    platform::Ref<RowObject> rowObject;
    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    static platform::Vector2 RedirectForce(int k, float v);
};

}  // namespace ball_shooter

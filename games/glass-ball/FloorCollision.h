#pragma once
#include "platform/Engine.h"

namespace glass_ball {

class ButtonCanvas;
class GameManager3;
class BallManager;

// The floor: a ball landing on it bounces with a sound.
class FloorCollision : public platform::Behaviour {
public:
    platform::Ref<GameManager3> gm;
    platform::Ref<BallManager> bm;
    platform::Ref<ButtonCanvas> buttonScript;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;
};

}  // namespace glass_ball

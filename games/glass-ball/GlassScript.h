#pragma once
#include "platform/Engine.h"

namespace glass_ball {

class ButtonCanvas;
class GameManager3;
class BallManager;

// The break trigger of a glass (the glass is its grandparent): touching a platform or the ground
// shatters the glass; the last one starts the win.
class GlassScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> glassPieces;  // the shards' template
    platform::Ref<ButtonCanvas> buttonScript;
    platform::Ref<GameManager3> gm;
    platform::Ref<BallManager> bm;

    static constexpr float kWinDelay = 2;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void Break();
    bool broken() const { return broken_; }

private:
    bool broken_ = false;
};

}  // namespace glass_ball

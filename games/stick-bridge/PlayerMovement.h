#pragma once
#include "platform/Engine.h"
#include "platform/physics3d/Collider.h"

namespace stick_bridge {

class GameManager;

// On the hero's body trigger: meeting a stand's side (only possible while flipped under the stick)
// or a "RightSide" object ends the run where he is.
class PlayerMovement : public platform::Behaviour {
public:
    platform::Ref<GameManager> gameManager;
    void OnEnable() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace stick_bridge

#pragma once
#include "platform/Engine.h"
#include "platform/physics3d/Collider.h"

namespace stick_bridge {

class GameManager;
class Movement;

// One of the two stands. When the course slides it past the left-edge trigger it is moved a random
// gap beyond the other stand, with a random width, and eases in from 10 units further on.
class Stand : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> playerPosition;
    platform::Vector3 targetPosition{0, 0, 0};
    platform::Vector3 tempPos{0, 0, 0};
    platform::Vector3 targetScale{1, 1, 1};
    bool canMove = false;
    platform::Ref<Movement> parentObject;
    float time = -1000;  // game time of the last recycle
    bool isAllisWell = false;
    platform::Ref<GameManager> gameManager;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    platform::Routine StandMovement();
};

}  // namespace stick_bridge

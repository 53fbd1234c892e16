#pragma once
#include "platform/Engine.h"
#include "platform/physics3d/Collider.h"

namespace stick_bridge {

class GameManager;

// A cherry hanging in the gap; the hero picks it up walking flipped under the stick.
class Cherry : public platform::Behaviour {
public:
    platform::Ref<GameManager> gameManager;
    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace stick_bridge

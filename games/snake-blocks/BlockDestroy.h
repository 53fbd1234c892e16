#pragma once
#include "platform/Engine.h"

namespace snake_blocks {

// The recycling trigger behind the camera: a row that reaches it moves to the spawn point ahead and is
// rebuilt.
class BlockDestroy : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> _SpwanPoint;
    platform::Ref<platform::GameObject> _SpwanPoint02, _SpwanPoint03;

    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace snake_blocks

#pragma once
#include "games/snake-blocks/PlayerMovment.h"
#include "platform/Engine.h"

namespace snake_blocks {

// On the body-part template: a new part dresses the whole snake in the selected skin.
class CallTexture : public platform::Behaviour {
public:
    platform::Ref<PlayerMovment> playerMovement;
    void Start() override;
};

}  // namespace snake_blocks

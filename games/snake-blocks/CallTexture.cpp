/*
 * On start, finds the snake through "PlayerManager" and has it reapply the sprites and the
 * head-only collision to its parts.
 */
#include "games/snake-blocks/CallTexture.h"

#include "games/snake-blocks/PlayerMovment.h"

namespace snake_blocks {

using namespace platform;

void CallTexture::Start() {
    GameObject* pm = GameObject::Find("PlayerManager");
    playerMovement = pm ? pm->GetComponent<PlayerMovment>() : nullptr;
    if (playerMovement) playerMovement->CheckPlayerSprite();
}

}  // namespace snake_blocks

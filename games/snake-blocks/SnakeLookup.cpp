/*
 * Searches the scene by object name on each call and stores no pointer, so a missing object or
 * component simply yields null, a speed level of 0, or false.
 */
#include "games/snake-blocks/SnakeLookup.h"

#include "games/snake-blocks/CameraMove.h"
#include "games/snake-blocks/PlayerMovment.h"

namespace snake_blocks {

using namespace platform;

PlayerMovment* SnakeLookup::Player() {
    GameObject* go = GameObject::Find("PlayerManager");
    return go ? go->GetComponent<PlayerMovment>() : nullptr;
}

CameraMove* SnakeLookup::Camera() {
    GameObject* go = GameObject::Find("Main Camera");
    return go ? go->GetComponent<CameraMove>() : nullptr;
}

float SnakeLookup::SpeedLevel() {
    PlayerMovment* p = Player();
    return p ? p->_TimeCountSpeed : 0;
}

bool SnakeLookup::IsHead(const GameObject* go) {
    PlayerMovment* p = Player();
    // Compares with the front part of this moment: after a head is lost, the next part counts as
    // head.
    return p && go && p->head() && p->head()->gameObject() == go;
}

}  // namespace snake_blocks

#pragma once
#include "platform/Engine.h"

namespace snake_blocks {

class PlayerMovment;
class CameraMove;

// What the blocks find in the scene: the snake on "PlayerManager" and the camera on "Main Camera".
class SnakeLookup {
public:
    static PlayerMovment* Player();
    static CameraMove* Camera();
    static float SpeedLevel();  // the snake's speed level, 0 without a snake
    // 0: level <= 20, 1: up to 30, 2: above.
    static int Band(float level) { return level <= 20 ? 0 : level <= 30 ? 1 : 2; }
    static bool IsHead(const platform::GameObject* go);
};

}  // namespace snake_blocks

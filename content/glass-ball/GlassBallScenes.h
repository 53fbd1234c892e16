#pragma once
// Pieces every scene of the game holds.
#include "platform/Engine.h"

namespace glass_ball::content {

struct SceneCameraDef {
    platform::Color background{0.1f, 0.1f, 0.12f};
    bool winEffects = false;  // confetti bursts as direct children, played on a win
};
// "Main Camera" with the host bridge; the scene's sounds live elsewhere, so the shared audio
// controller's volume rule for this camera's source never touches them.
platform::GameObject* SceneCamera(const SceneCameraDef& d);

// The music keeper: every scene a player can enter first holds one; the first one plays on.
void Keeper();

}  // namespace glass_ball::content

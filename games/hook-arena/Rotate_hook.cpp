/*
 * Turns its object each frame, scaled by frame time.
 */
#include "games/hook-arena/Rotate_hook.h"

namespace hook_arena {

void Rotate_hook::Update() { transform()->Rotate(RotVector3 * platform::Time::deltaTime()); }

}  // namespace hook_arena

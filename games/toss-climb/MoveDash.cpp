/*
 * Tweens local x to 0 in 0.2 seconds from wherever the object was placed.
 */
#include "games/toss-climb/MoveDash.h"

#include "platform/tween/Tween.h"

namespace toss_climb {

void MoveDash::Start() { platform::Tweens::LocalMoveX(transform(), 0, 0.2f); }

}  // namespace toss_climb

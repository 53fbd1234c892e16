/*
 * Schedules the object's removal from Start, where `lifeline` is read once.
 */
#include "games/glass-ball/SelfDestroy.h"

namespace glass_ball {

void SelfDestroy::Start() { platform::Destroy(gameObject(), lifeline); }

}  // namespace glass_ball

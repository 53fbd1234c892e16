/*
 * Reset() only makes the ball active again and leaves its position alone.
 */
#include "games/ball-shooter/MainBall.h"

namespace ball_shooter {

void MainBall::Reset() { gameObject()->SetActive(true); }

}  // namespace ball_shooter

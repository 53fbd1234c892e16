#pragma once
#include "games/ball-shooter/BallPlus1.h"

namespace ball_shooter {

// The "+1" where a coin was taken: it rises and fades as a ball's does.
class CoinPlus1 : public BallPlus1 {};

}  // namespace ball_shooter

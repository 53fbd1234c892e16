#include "games/ball-shooter/BallSprite.h"

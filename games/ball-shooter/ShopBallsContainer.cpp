#include "games/ball-shooter/ShopBallsContainer.h"

#include "games/ball-shooter/BottomBound.h"

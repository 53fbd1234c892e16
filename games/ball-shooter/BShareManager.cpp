#include "games/ball-shooter/BShareManager.h"

#include "games/ball-shooter/BColorsManager.h"

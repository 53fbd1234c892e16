#include "games/ball-shooter/ConstantFadeEffect.h"

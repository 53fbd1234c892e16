#pragma once
#include "games/knife/BaseController.h"

namespace knife {

// Scene controller of the play scene.
class GameController : public BaseController {};

}  // namespace knife

#pragma once
#include "games/knife/BaseController.h"

namespace knife {

// Scene controller of the menu scene.
class HomeController : public BaseController {};

}  // namespace knife

#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// Kept for the screens that carry it; it does nothing.
class ConstantFadeEffect : public platform::Behaviour {};

}  // namespace ball_shooter

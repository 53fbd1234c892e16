#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

// Marks an apple pack in the shop; it holds nothing.
class Item : public platform::Behaviour {};

}  // namespace stick_bridge

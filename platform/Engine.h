#pragma once
// Everything a game component needs from the engine core.
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeptInstance.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

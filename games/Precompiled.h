#pragma once
// Precompiled once for every game library: the engine and shell headers nearly every game source
// includes. Each source still includes what it uses; this only saves parsing them again and again.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

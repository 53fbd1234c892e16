#pragma once
// The renderer and UI convenience forms are declared on Tweens in Tween.h; this header pulls in
// the classes they take so callers need one include.
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

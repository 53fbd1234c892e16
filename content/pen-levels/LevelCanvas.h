#pragma once
#include "platform/Engine.h"

namespace pen_levels {
class ButtonCanvasN;
class Pen;
}  // namespace pen_levels

namespace pen_levels::content {

// The level canvas (tagged "ButtonCanvas"): main menu, tutorial, in-game bar and ink gauge, the two win
// panels, the lose panel, the level grid and the gift panel. Returns the canvas component; `inkBar`
// receives the gauge the pen scales.
ButtonCanvasN* LevelCanvas(platform::GameObject*& inkBar);

}  // namespace pen_levels::content

#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

// Questions the script runner asks about the screen.
class UIQuery {
public:
    // Screen centre of a UI element's rect, or of a world object's renderer bounds (its position without
    // a renderer) through the main camera. False for a missing or inactive object, or no camera.
    static bool ScreenCenter(GameObject* go, Vector2& out);
    // Every visible text of the last built frame.
    static std::vector<std::string> VisibleTexts();
    // The object tree: one line per object with its active state, texts and component types.
    static std::string Dump();
};

}  // namespace platform

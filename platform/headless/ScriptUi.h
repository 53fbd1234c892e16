#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace platform::headless::ui {

// The screen queries behind tap-object, expect-text and dump. Each returns false with a reason when
// the query cannot be answered in this build.
bool ScreenCenter(GameObject* go, Vector2& out, std::string& error);
bool VisibleTexts(std::vector<std::string>& out, std::string& error);
bool Dump(std::string& out, std::string& error);

}  // namespace platform::headless::ui

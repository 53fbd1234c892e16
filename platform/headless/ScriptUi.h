#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace platform::headless {
class FrameCheck;
}

namespace platform::headless::ui {

// The screen queries behind tap-object, expect-text and dump. Each returns false with a reason when
// the query cannot be answered in this build.
bool ScreenCenter(GameObject* go, Vector2& out, std::string& error);
bool VisibleTexts(std::vector<std::string>& out, std::string& error);
// Texts that leave pixels on screen (see LayoutCheck::DrawnTexts); only those containing `part` when it
// is not empty.
bool DrawnTexts(std::vector<std::string>& out, const std::string& part, std::string& error);
// The layout check's findings for the current frame, one line each; with a frame check watching the
// run, texts it sees still changing are skipped.
bool Readable(std::vector<std::string>& findings, std::string& error, FrameCheck* watching = nullptr);
bool Dump(std::string& out, std::string& error);

}  // namespace platform::headless::ui

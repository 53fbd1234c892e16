#include "platform/headless/ScriptUi.h"

namespace platform::headless::ui {
namespace {
const char* kMissing = "not available in this build (no UI queries yet)";
}

bool ScreenCenter(GameObject*, Vector2&, std::string& error) {
    error = kMissing;
    return false;
}
bool VisibleTexts(std::vector<std::string>&, std::string& error) {
    error = kMissing;
    return false;
}
bool Dump(std::string&, std::string& error) {
    error = kMissing;
    return false;
}

}  // namespace platform::headless::ui

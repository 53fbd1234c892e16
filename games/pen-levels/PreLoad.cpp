#include "games/pen-levels/PreLoad.h"

#include "games/pen-levels/ButtonCanvasN.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void PreLoad::Start() { StartRoutine(LoadLast()); }

Routine PreLoad::LoadLast() {
    co_await WaitForSeconds{delay};
    std::string last = Store::GetString("LevelToLoad", "");
    Log::Info(last);
    // A stored value is outside input: only a level scene is resumed, anything else starts at level 1.
    if (last.empty() || ButtonCanvasN::LevelOf(last) <= 0 || !SceneManager::Exists(last)) last = "PX1";
    SceneManager::LoadScene(last);
}

}  // namespace pen_levels

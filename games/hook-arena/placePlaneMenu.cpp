/*
 * Fills the three labels of a row and moves the row up or down by its kill count. That count is
 * kept in no field: ReFresh parses it back from the label SetPlayerText wrote, so the texts have
 * to be set first.
 */
#include "games/hook-arena/placePlaneMenu.h"

#include <algorithm>
#include <functional>

#include "games/hook-arena/SceneManager_hook.h"
#include "platform/ui/Text.h"
#include "shell/TextParse.h"

namespace hook_arena {

using namespace platform;

namespace {
Text* ChildText(Transform* row, const char* child) {
    // A missing row, child or Text gives null, and the callers then leave that label alone.
    Transform* t = row ? row->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}
}  // namespace

void placePlaneMenu::SetPlayerText(int place, const std::string& nickname, int kills, bool) {
    if (Text* t = ChildText(transform(), "t_num")) t->text = std::to_string(place);
    if (Text* t = ChildText(transform(), "t_playerName")) t->text = nickname;
    if (Text* t = ChildText(transform(), "t_playerKills")) t->text = std::to_string(kills);
}

void placePlaneMenu::ReFresh() {
    SceneManager_hook* m = SceneManager_hook::_instance.get();
    Text* killsText = ChildText(transform(), "t_playerKills");
    if (!m || !killsText) return;
    auto k = shell::TextParse::Int(killsText->text);
    // A label that holds no integer leaves the row where it is.
    if (!k) return;
    std::vector<int> sorted = m->scores;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    for (int j = 0; j < 10 && j < static_cast<int>(sorted.size()); ++j)
        if (sorted[j] < *k) transform()->setLocalPosition(Vector3(0, 240 - 40.0f * j, 0));
}

}  // namespace hook_arena

/*
 * Fills the level grid from stored progress and turns its clicks into scene loads. Start makes one
 * pass over the buttons, reading each win flag and star count under the keys that ButtonCanvas
 * builds. Clicks come in through the names registered in DeclareMethods, and the scene to open
 * follows from the clicked object's name, not from its place in levelsGO.
 */
#include "games/glass-ball/LevelSelection.h"

#include "games/glass-ball/AdMobManager.h"
#include "games/glass-ball/ButtonCanvas.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"

namespace glass_ball {

using namespace platform;

namespace {
// Children past `shown` are hidden explicitly, so a second pass also clears what an earlier one
// showed.
void ShowChildren(Transform* row, int shown) {
    if (!row) return;
    for (int i = 0; i < row->childCount(); ++i) row->GetChild(i)->gameObject()->SetActive(i < shown);
}
Transform* Child(Transform* t, int i) { return t && t->childCount() > i ? t->GetChild(i) : nullptr; }
}  // namespace

void LevelSelection::DeclareMethods(Methods& m) {
    m.Add("LevelButtonClick", &LevelSelection::LevelButtonClick);
    m.Add("OnBackButton", &LevelSelection::OnBackButton);
    m.Add("GettingAllLevelsGO", &LevelSelection::GettingAllLevelsGO);
}

void LevelSelection::Start() { GettingAllLevelsGO(); }

void LevelSelection::GettingAllLevelsGO() {
    for (size_t i = 0; i < levelsGO.size(); ++i) {
        GameObject* button = levelsGO[i].get();
        if (!button) continue;
        Transform* slots = Child(button->transform(), 1);
        Transform* stars = Child(button->transform(), 2);
        const int scene = ButtonCanvas::kFirstLevel + static_cast<int>(i);
        // A flag other than 1 counts as not won, and stars stored without a win stay hidden.
        if (Store::GetInt(ButtonCanvas::LevelKey(scene), 0) == 1) {
            ShowChildren(slots, 3);
            const int n = Store::GetInt(ButtonCanvas::StarKey(scene), 0);
            // An out-of-range count falls to no stars: a stored 9 gives 0, not 3.
            ShowChildren(stars, n >= 1 && n <= 3 ? n : 0);
        } else {
            ShowChildren(slots, 0);
            ShowChildren(stars, 0);
        }
        if (auto* img = button->GetComponent<Image>()) img->color = Color::white();
    }
}

void LevelSelection::LevelButtonClick() {
    GameObject* clicked = EventSystem::current()->currentSelectedGameObject.get();
    if (!clicked) return;
    const int n = ButtonCanvas::SceneNumber(clicked->name());
    if (n <= 0) return;
    // A button named "98" opens scene "1098".
    SceneManager::LoadScene(std::to_string(n + 1000));
}

void LevelSelection::OnBackButton() {
    AdMobManager::DestroyKeeper();
    SceneManager::LoadScene("game1MainMenu");
}

}  // namespace glass_ball

/*
 * Drives a level tile whose object name is at once its store key, its label and the scene it
 * loads. Awake hides the stars, then UnLockLevels reads the store and sets the button, padlock,
 * label colour and stars. Update keeps the label in step with the name, which can change after
 * Awake.
 */
#include "games/water-glass/LockedLevels.h"

#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/Service.h"

namespace water_glass {

using namespace platform;

void LockedLevels::DeclareMethods(Methods& m) {
    m.Add("UnLockLevels", &LockedLevels::UnLockLevels);
    m.Add("LevelMenu", &LockedLevels::LevelMenu);
    m.Add("CallShowToast", &LockedLevels::CallShowToast);
    m.Add("Back", &LockedLevels::Back);
}

Text* LockedLevels::Label() {
    Transform* t = transform();
    Transform* first = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    // The text is looked up again when child 0 has been replaced or no text was found yet.
    if (first != labelHolder_.get() || (first && !label_)) {
        labelHolder_ = first;
        label_ = first ? first->gameObject()->GetComponent<Text>() : nullptr;
    }
    return label_.get();
}

void LockedLevels::Awake() {
    Transform* t = transform();
    if (t->childCount() > 1) {
        Transform* stars = t->GetChild(1);
        stars->setLocalScale({1, 1, 1});
        // Hidden first, because UnLockLevels returns before touching the stars of a locked level.
        for (Transform* s : stars->children()) s->gameObject()->SetActive(false);
    }
    UnLockLevels();
}

void LockedLevels::UnLockLevels() {
    const std::string& name = gameObject()->name();
    auto* button = GetComponent<Button>();
    Text* label = Label();
    // Level 1 is open without a stored entry; a win writes 1 under the next level's name.
    bool open = Store::GetInt(name, 0) == 1 || name == "1";
    // A locked level shows its padlock where its stars would be.
    if (button && lockMark && lockMark->activeSelf() == open) lockMark->SetActive(!open);
    if (!open) {
        if (button) button->setInteractable(false);
        if (label) label->color = Color(1, 1, 1, 0.5f);
        return;
    }
    if (button) button->setInteractable(true);
    if (label) label->color = Color(1, 1, 1, 1);
    if (transform()->childCount() < 2) return;
    Transform* stars = transform()->GetChild(1);
    int n = Store::GetInt("Star" + name, 0);
    // A count out of range leaves the stars as they are.
    if (n < 0 || n > 3) return;
    for (int i = 0; i < stars->childCount(); ++i) {
        // With three star children, n = 2 lights indices 0 and 1, n = 1 lights index 0 and n = 0
        // lights none.
        bool on = n == 3 || (n == 2 && i < stars->childCount() - 1) || (n == 1 && i == 0);
        stars->GetChild(i)->gameObject()->SetActive(on);
    }
}

void LockedLevels::Update() {
    if (Text* label = Label()) {
        if (label->text != gameObject()->name()) label->text = gameObject()->name();
        if (label->fontSize != 75) label->fontSize = 75;
    }
}

void LockedLevels::LevelMenu() { SceneManager::LoadScene(gameObject()->name()); }

void LockedLevels::CallShowToast(const std::string& text) {
    if (GameObject* cam = GameObject::Find("Main Camera"))
        if (auto* s = cam->GetComponent<shell::Service>()) s->CallShowToast(text);
}

void LockedLevels::Back() { SceneManager::LoadScene("game1MainMenu"); }

}  // namespace water_glass

/*
 * Answers the taps on the menu and level buttons, most of them by loading a scene. The handlers
 * are registered by name in DeclareMethods. Hint raises a flag that showInterstitial consumes when
 * it switches on the hint objects held by the GameManager2 instance, so one request reveals them
 * once. Level scenes are named by their number, and NextLevel counts on from that.
 */
#include "games/water-glass/ButtonManager.h"

#include <algorithm>

#include "games/water-glass/GameManager2.h"
#include "games/water-glass/bgm.h"
#include "shell/Service.h"

namespace water_glass {

using namespace platform;

void ButtonManager::DeclareMethods(Methods& m) {
    m.Add("Play", &ButtonManager::Play);
    m.Add("Home", &ButtonManager::Home);
    m.Add("BackM", &ButtonManager::BackM);
    m.Add("Reload", &ButtonManager::Reload);
    m.Add("Hint", &ButtonManager::Hint);
    m.Add("showInterstitial", &ButtonManager::showInterstitial);
    m.Add("NextLevel", &ButtonManager::NextLevel);
    m.Add("Close", &ButtonManager::Close);
    m.Add("Ad", &ButtonManager::Ad);
}

void ButtonManager::Play() { SceneManager::LoadScene("LevelMenu"); }
void ButtonManager::Home() { SceneManager::LoadScene("LevelMenu"); }

void ButtonManager::BackM() {
    SceneManager::LoadScene("Mainmenu");
    bgm::DestroyMusic();
}

void ButtonManager::Reload() { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }

void ButtonManager::Hint() {
    if (GameObject* cam = GameObject::Find("Main Camera"))
        if (auto* s = cam->GetComponent<shell::Service>()) s->CallVideo(21);
    isHint = true;
    showInterstitial();
}

void ButtonManager::showInterstitial() {
    if (!isHint) return;
    if (GameManager2* gm = GameManager2::Instance.get())
        for (auto& h : gm->Hint)
            if (GameObject* g = h.get()) g->SetActive(true);
    isHint = false;
}

void ButtonManager::NextLevel() {
    showInterstitial();
    const std::string name = SceneManager::GetActiveScene().name;
    int n = 0;
    // Nine digits always fit an int, so stoi cannot overflow. A name that is no number leaves n at
    // 0 and leads to level 1; "149" leads to "150", and "150" to the level menu.
    if (!name.empty() && name.size() <= 9 && std::all_of(name.begin(), name.end(), ::isdigit)) n = std::stoi(name);
    if (n < kLastLevel) SceneManager::LoadScene(std::to_string(n + 1));
    else SceneManager::LoadScene("LevelMenu");
}

// Hides the parent, and this button with it; without a parent nothing happens.
void ButtonManager::Close() {
    if (Transform* p = transform()->parent()) p->gameObject()->SetActive(false);
}

}  // namespace water_glass
